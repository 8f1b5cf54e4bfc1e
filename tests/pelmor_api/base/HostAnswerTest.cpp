#include "pelmor_api/base/HostAnswer.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using PelmorOrvia::HostCount;
using PelmorOrvia::HostId;
using PelmorOrvia::ReadRefusals;

class HostAnswerTest : public ::testing::Test {
  protected:
    HostAnswerTest() { PelmorOrvia::ClearReadRefusals(); }
    ~HostAnswerTest() override { PelmorOrvia::ClearReadRefusals(); }

    // The reason of the only refusal noted, "" when none was.
    static std::string Noted() {
        if (ReadRefusals().empty()) {
            return "";
        }
        EXPECT_EQ(ReadRefusals().size(), 1u);
        EXPECT_EQ(ReadRefusals().front().what, "the rows");
        return ReadRefusals().front().reason;
    }
};

// A count holds what the host answered from 0 to the most its list can hold; below or above it
// holds 0 and the refusal is named with the answer.
TEST_F(HostAnswerTest, ACountOutsideZeroToMostHoldsZeroAndIsNoted) {
    const struct {
        int answered;
        int most;
        int held;
        const char* reason;
    } cases[] = {
        {0, 10, 0, ""},
        {10, 10, 10, ""},
        {11, 10, 0, "the host answered 11"},
        {-1, 10, 0, "the host refused it"},
        {INT_MIN, 10, 0, "the host refused it"},
        {INT_MAX, PelmorOrvia::kMostHostValues, 0, "the host answered 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answered);
        PelmorOrvia::ClearReadRefusals();
        const HostCount count = HostCount::Read(c.answered, "the rows", c.most);
        EXPECT_EQ(count.Value(), c.held);
        EXPECT_EQ(count.Size(), static_cast<std::size_t>(c.held));
        EXPECT_EQ(count.Refused(), std::string(c.reason) != "");
        EXPECT_EQ(Noted(), c.reason);
    }
}

// An id holds a value only inside its range, so that a reader must say what an id the host did
// not give means; by default the range is 1 up to one below the largest int.
TEST_F(HostAnswerTest, AnIdOutsideItsRangeHoldsNoneAndIsNoted) {
    const struct {
        int answered;
        std::optional<int> held;
    } cases[] = {
        {1, 1},
        {PelmorOrvia::kMostHostId, PelmorOrvia::kMostHostId},
        {0, std::nullopt},
        {-1, std::nullopt},
        {INT_MAX, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answered);
        PelmorOrvia::ClearReadRefusals();
        const HostId id = HostId::Read(c.answered, "the rows");
        EXPECT_EQ(id.Get(), c.held);
        EXPECT_EQ(id.Known(), c.held.has_value());
        EXPECT_EQ(Noted(), c.held ? "" : "the host answered " + std::to_string(c.answered));
    }
    // A face number may be -1 or 0 (none) up to its own most.
    EXPECT_EQ(HostId::Read(-1, "the rows", -1, 64).Get(), -1);
    EXPECT_FALSE(HostId::Read(65, "the rows", -1, 64).Known());
}

// Label arithmetic never overflows: the label after the largest int, and a sum beyond an int,
// are none; a label the host gave a record that no label can follow reads 0.
TEST_F(HostAnswerTest, LabelArithmeticAnswersNoneWhereAnIntWouldOverflow) {
    EXPECT_EQ(PelmorOrvia::NextLabel(41), 42);
    EXPECT_EQ(PelmorOrvia::NextLabel(INT_MAX - 1), INT_MAX);
    EXPECT_EQ(PelmorOrvia::NextLabel(INT_MAX), std::nullopt);
    EXPECT_EQ(PelmorOrvia::LabelSum(INT_MAX - 5, 5), INT_MAX);
    EXPECT_EQ(PelmorOrvia::LabelSum(INT_MAX - 5, 6), std::nullopt);
    EXPECT_EQ(PelmorOrvia::LabelSum(INT_MIN, -1), std::nullopt);
    EXPECT_EQ(PelmorOrvia::ReadHostLabel(-3, "the rows"), -3);
    EXPECT_EQ(Noted(), "");
    EXPECT_EQ(PelmorOrvia::ReadHostLabel(INT_MAX, "the rows"), 0);
    EXPECT_EQ(Noted(), "the host answered 2147483647");
}

// A host object, counted alive, so that a test sees who deletes it.
struct Counted {
    explicit Counted(int& alive) : alive(alive) { ++alive; }
    ~Counted() { --alive; }
    int& alive;
};

// Each way of reading a host object says what a null answer means: one the host must give is
// noted (as a read or, while a model is sent, as a send refusal) and holds none; the interface's
// "none", and a second read whose null another read names, note nothing. An object given is
// held and handed on once.
TEST_F(HostAnswerTest, ANullObjectIsNotedWhereTheHostMustGiveIt) {
    using Read = std::function<PelmorOrvia::HostObject<Counted>(Counted*)>;
    const struct {
        const char* form;
        Read read;
        bool refused;
        bool readNoted;
        bool sendNoted;
    } cases[] = {
        {"ReadHostObject", [](Counted* c) { return PelmorOrvia::ReadHostObject(c, "the rows"); },
         true, true, false},
        {"SentHostObject", [](Counted* c) { return PelmorOrvia::SentHostObject(c, "the rows"); },
         true, false, true},
        {"HostObjectOrNone", [](Counted* c) { return PelmorOrvia::HostObjectOrNone(c); }, false,
         false, false},
        {"RereadHostObject", [](Counted* c) { return PelmorOrvia::RereadHostObject(c); }, true,
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        PelmorOrvia::ClearReadRefusals();
        PelmorOrvia::ClearSendRefusals();
        PelmorOrvia::HostObject<Counted> none = c.read(nullptr);
        EXPECT_FALSE(none.Held());
        EXPECT_EQ(none.Refused(), c.refused);
        EXPECT_EQ(Noted(), c.readNoted ? "the host refused it" : "");
        EXPECT_EQ(PelmorOrvia::SendRefusals(),
                  c.sendNoted ? std::vector<std::string>{"the rows"} : std::vector<std::string>{});

        int alive = 0;
        PelmorOrvia::HostObject<Counted> given = c.read(new Counted(alive));
        EXPECT_TRUE(given.Held());
        EXPECT_FALSE(given.Refused());
        std::unique_ptr<Counted> taken = given.Take();
        EXPECT_NE(taken, nullptr);
        EXPECT_FALSE(given.Held());
        EXPECT_EQ(given.Take(), nullptr);
        taken.reset();
        EXPECT_EQ(alive, 0);
        // One that is never taken is deleted with its answer; one the host keeps is borrowed.
        { const PelmorOrvia::HostObject<Counted> dropped = c.read(new Counted(alive)); }
        EXPECT_EQ(alive, 0);
        Counted kept(alive);
        EXPECT_EQ(c.read(&kept).Borrow(), &kept);
        EXPECT_EQ(alive, 1);
    }
    PelmorOrvia::ClearSendRefusals();
}

}  // namespace
