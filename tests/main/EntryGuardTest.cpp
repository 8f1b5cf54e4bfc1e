/*
 * Checks how GuardEntry turns whatever a callable does into a plain int. A body that returns has
 * its number passed through; a body that throws gives the failure number passed as the first
 * argument, after the handler has been told once what was thrown. Guarded runs one body with a
 * recording handler, and the tests compare that record with a table of thrown types.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "main/EntryGuard.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/UnknownProperty.h"

namespace {

struct Seen {
    // Tells a handler that ran from one that did not: kOther with empty texts is both the starting
    // state and the expected record for a thrown int.
    int calls = 0;
    EntryFailure::Kind kind = EntryFailure::kOther;
    std::string title;
    std::string what;
};

Seen Guarded(const std::function<int()>& body, int& result) {
    Seen seen;
    result = GuardEntry(-2, body, [&seen](const EntryFailure& failure) {
        ++seen.calls;
        seen.kind = failure.kind;
        // The pointer can be null, so it is tested before the title is read; the cases outside the
        // module's exceptions expect an empty title.
        seen.title = failure.exception != nullptr ? failure.exception->title() : "";
        seen.what = failure.what;
    });
    return seen;
}

}  // namespace

TEST(EntryGuard, TheBodysResultPassesAndTheHandlerIsNotCalled) {
    int result = 0;
    const Seen seen = Guarded([] { return 7; }, result);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(seen.calls, 0);
}

TEST(EntryGuard, EveryKindOfFailureEndsInTheFailureResultAndIsToldOnce) {
    const struct {
        const char* label;
        std::function<int()> body;
        EntryFailure::Kind kind;
        const char* title;
        const char* what;
    } cases[] = {
        {"module exception", []() -> int { throw PelmorOrvia::Exception("Null mesh manager"); },
         EntryFailure::kModuleException, "Null mesh manager", "Null mesh manager"},
        {"module subclass", []() -> int { throw PelmorOrvia::UnknownProperty("Thickness"); },
         EntryFailure::kModuleException, "Unknown Property", "Unknown Property ( Thickness ) "},
        {"invariant", []() -> int { throw Pelmor::Invariant(); }, EntryFailure::kInvariant, "", ""},
        {"out of memory", []() -> int { throw std::bad_alloc(); }, EntryFailure::kOutOfMemory, "",
         std::bad_alloc().what()},
        {"standard exception", []() -> int { throw std::runtime_error("disk full"); },
         EntryFailure::kOther, "", "disk full"},
        {"anything else", []() -> int { throw 42; }, EntryFailure::kOther, "", ""},
    };
    for (const auto& c : cases) {
        int result = 0;
        const Seen seen = Guarded(c.body, result);
        EXPECT_EQ(result, -2) << c.label;
        EXPECT_EQ(seen.calls, 1) << c.label;
        EXPECT_EQ(seen.kind, c.kind) << c.label;
        EXPECT_EQ(seen.title, c.title) << c.label;
        EXPECT_EQ(seen.what, c.what) << c.label;
    }
}

TEST(EntryGuard, AHandlerThatThrowsStillEndsInTheFailureResult) {
    const int result = GuardEntry(
        -1, []() -> int { throw PelmorOrvia::Exception("first"); },
        [](const EntryFailure&) { throw std::runtime_error("second"); });
    EXPECT_EQ(result, -1);
    // The handler may be left out. A thrown 1 then still gives 5, the first argument, not the
    // thrown number.
    EXPECT_EQ(GuardEntry(5, [] { return 3; }), 3);
    EXPECT_EQ(GuardEntry(5, []() -> int { throw 1; }), 5);
}
