/*
 * Tests the null and invariant checks together with the reporter they call before they throw. The
 * fixture swaps in Record, which turns a call site and its text into a Report, and the tests
 * compare both the exception and the stored list. That list is static and shared by the fixture's
 * tests, so SetUp empties it before each one. ShortSourcePath is checked on its own, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "pelmor_api/errors/CheckSite.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"

using Pelmor::CheckSite;
using PelmorOrvia::Need;

namespace {

struct Report {
    std::string file;
    int line;
    std::string what;
};

std::vector<Report>& Reports() {
    static std::vector<Report> reports;
    return reports;
}

void Record(const CheckSite& site, const char* what) {
    // The path is shortened before it is kept, so the expected file text does not depend on the
    // folder the build ran from.
    Reports().push_back({Pelmor::ShortSourcePath(site.file), site.line, what});
}

// Captures what failed checks report, in place of the diagnostics logger.
class ChecksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reports().clear();
        // Keeps the reporter that was there before, so TearDown puts it back even when a test has
        // installed others of its own.
        installed = Pelmor::SetCheckReporter(&Record);
    }
    void TearDown() override { Pelmor::SetCheckReporter(installed); }

    Pelmor::CheckReporter installed = nullptr;
};

}  // namespace

TEST_F(ChecksTest, NeedHandsOnWhatIsSetAndReportsNothing) {
    int value = 7;
    int* pointer = &value;
    // Comparing addresses shows that Need answers the caller's own pointer variable, not a copy of
    // it.
    EXPECT_EQ(&Need(pointer, "pointer"), &pointer);
    EXPECT_EQ(*Need(std::make_unique<int>(8), "owned"), 8);
    const std::shared_ptr<int> shared = std::make_shared<int>(9);
    EXPECT_EQ(Need(shared, "shared", "argument").get(), shared.get());
    Pelmor::CheckInvariant(true, "holds");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ChecksTest, NeedThrowsTheTextAndArgumentAfterReportingTheCallersLine) {
    int* none = nullptr;
    // The failing call must stay on the line right below, since that line number is expected in
    // the report.
    const int line = __LINE__ + 1;
    const CaughtException bare = CatchException([&] { Need(none, "Null mesh manager"); });
    EXPECT_EQ(bare.what, "Null mesh manager");
    EXPECT_FALSE(bare.hasArgument);

    const std::string name = "Thickness";
    const CaughtException withName =
        CatchException([&] { Need(std::shared_ptr<int>(), "Null section property", name); });
    EXPECT_EQ(withName.title, "Null section property");
    EXPECT_EQ(withName.argument, "Thickness");

    ASSERT_EQ(Reports().size(), 2u);
    EXPECT_EQ(Reports()[0].file, "tests/pelmor_api/errors/ChecksTest.cpp");
    EXPECT_EQ(Reports()[0].line, line);
    EXPECT_EQ(Reports()[0].what, "Null mesh manager");
    EXPECT_EQ(Reports()[1].what, "Null section property");
}

TEST_F(ChecksTest, CheckInvariantThrowsInvariantAfterReportingItsText) {
    // Nothing may come between this line and the failing check.
    const int line = __LINE__ + 1;
    EXPECT_THROW(Pelmor::CheckInvariant(false, "node id not negative"), Pelmor::Invariant);
    EXPECT_THROW(Pelmor::CheckInvariant(false), Pelmor::Invariant);
    ASSERT_EQ(Reports().size(), 2u);
    EXPECT_EQ(Reports()[0].line, line);
    EXPECT_EQ(Reports()[0].what, "node id not negative");
    // A check without a text of its own reports this default.
    EXPECT_EQ(Reports()[1].what, "invariant");
}

TEST_F(ChecksTest, AReporterThatThrowsOrFailsAChecksItselfNeverReplacesTheFailure) {
    Pelmor::SetCheckReporter([](const CheckSite&, const char*) { throw 42; });
    // The 42 thrown by the reporter must not get out; the caller still sees Invariant.
    EXPECT_THROW(Pelmor::CheckInvariant(false, "outer"), Pelmor::Invariant);

    // A check that fails inside the reporter is not reported again (no endless recursion).
    Pelmor::SetCheckReporter([](const CheckSite& site, const char* what) {
        Record(site, what);
        Pelmor::CheckInvariant(false, "inside the reporter");
    });
    EXPECT_THROW(Pelmor::CheckInvariant(false, "outer"), Pelmor::Invariant);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].what, "outer");
}

TEST(CheckSite, ShortSourcePathStartsAtTheLastSourceFolder) {
    const struct {
        const char* path;
        const char* shortPath;
    } cases[] = {
        {"/work/repo/src/pelmor_api/mesh/NodeManager.cpp", "src/pelmor_api/mesh/NodeManager.cpp"},
        {"/home/src/checkout/src/main/Entry.cpp", "src/main/Entry.cpp"},
        {"/work/repo/tests/pelmor_api/X.cpp", "tests/pelmor_api/X.cpp"},
        {"../../src/pelmor_api/a.h", "src/pelmor_api/a.h"},
        {"Other.cpp", "Other.cpp"},
        {"", ""},
    };
    // In /home/src/checkout/src/main/Entry.cpp the first src is passed over and the later one
    // starts the result; a path with neither src nor tests comes back whole.
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(Pelmor::ShortSourcePath(c.path)), c.shortPath) << c.path;
    }
    EXPECT_EQ(std::string(Pelmor::ShortSourcePath(nullptr)), "");
}
