#include "pelmor_api/base/ReadRefusals.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using PelmorOrvia::ClearReadRefusals;
using PelmorOrvia::ReadRefusal;
using PelmorOrvia::ReadRefusals;

class ReadRefusalsTest : public ::testing::Test {
  protected:
    ReadRefusalsTest() { ClearReadRefusals(); }
    ~ReadRefusalsTest() override { ClearReadRefusals(); }

    // The noted answers as "what: reason".
    static std::vector<std::string> Noted() {
        std::vector<std::string> noted;
        for (const ReadRefusal& refusal : ReadRefusals()) {
            noted.push_back(refusal.what + ": " + refusal.reason);
        }
        return noted;
    }
};

// A real that is no finite number is noted and passed on as given (the deck writer leaves out what
// holds it); any finite value, however large or small, is the host's to give and passes without
// its description being made.
TEST_F(ReadRefusalsTest, OnlyARealThatIsNoFiniteNumberIsNoted) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double answered;
        double read;
        const char* reason;
    } cases[] = {
        {1.5, 1.5, nullptr},
        {-1.0e300, -1.0e300, nullptr},
        {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min(),
         nullptr},
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
         "the host answered NaN"},
        {infinity, infinity, "the host answered infinity"},
        {-infinity, -infinity, "the host answered infinity"},
    };
    for (const auto& c : cases) {
        ClearReadRefusals();
        int described = 0;
        const double read = PelmorOrvia::NotedHostValue(c.answered, [&] {
            ++described;
            return std::string("the pressure");
        });
        EXPECT_TRUE(read == c.read || (std::isnan(read) && std::isnan(c.read))) << c.answered;
        if (c.reason == nullptr) {
            EXPECT_TRUE(ReadRefusals().empty()) << c.answered;
            EXPECT_EQ(described, 0) << c.answered;
        } else {
            EXPECT_EQ(Noted(), std::vector<std::string>{std::string("the pressure: ") + c.reason});
        }
    }
}

// Codes outside their range are noted with the answer and passed on as given; counts of values
// read as 0 when negative (a refusal) or beyond any table the host holds.
TEST_F(ReadRefusalsTest, CodesAndValueCountsOutsideTheirRangeAreNoted) {
    EXPECT_EQ(PelmorOrvia::NotedHostCode(3, 0, 3, "the type"), 3);
    EXPECT_EQ(PelmorOrvia::NotedHostCode(0, 0, INT_MAX, "the id"), 0);
    EXPECT_EQ(PelmorOrvia::NotedHostCode(-1, 0, 2, "the kind"), -1);
    EXPECT_EQ(PelmorOrvia::NotedHostCode(4, 0, 3, "the type"), 4);
    EXPECT_EQ(PelmorOrvia::NotedHostValueCount(PelmorOrvia::kMostHostValues, "rows"),
              PelmorOrvia::kMostHostValues);
    EXPECT_EQ(PelmorOrvia::NotedHostValueCount(-1, "rows"), 0);
    EXPECT_EQ(PelmorOrvia::NotedHostValueCount(INT_MAX, "points"), 0);
    EXPECT_EQ(Noted(), (std::vector<std::string>{
                           "the kind: the host answered -1", "the type: the host answered 4",
                           "rows: the host refused it", "points: the host answered 2147483647"}));
}

// A counted list passes over a null item and ends at the second null in a row, so a count beyond
// what the host holds costs two calls more than the items; a negative count walks nothing.
TEST_F(ReadRefusalsTest, AHostListPassesOverANullItemAndEndsAtTwoInARow) {
    const struct {
        int count;
        int held;     // items 0 .. held - 1 answer
        int refused;  // except this one (-1: none)
        std::vector<int> used;
        int fetched;
        std::vector<std::string> noted;
    } cases[] = {
        {3, 3, -1, {0, 1, 2}, 3, {}},
        {3, 3, 1, {0, 2}, 3, {"groups, item 2: the host refused it"}},
        {INT_MAX,
         3,
         -1,
         {0, 1, 2},
         5,
         {"groups, item 4: the host refused it", "groups, item 5: the host refused it"}},
        {5, 5, 2, {0, 1, 3, 4}, 5, {"groups, item 3: the host refused it"}},
        {-1, 3, -1, {}, 0, {"the number of groups: the host refused it"}},
        {0, 3, -1, {}, 0, {}},
    };
    for (const auto& c : cases) {
        ClearReadRefusals();
        int fetched = 0;
        std::vector<int> used;
        PelmorOrvia::ReadHostList(
            c.count, "groups",
            [&](int i) {
                ++fetched;
                return i < c.held && i != c.refused ? std::make_unique<int>(i) : nullptr;
            },
            [&](std::unique_ptr<int> item, int index) {
                EXPECT_EQ(*item, index);
                used.push_back(*item);
            });
        EXPECT_EQ(used, c.used) << c.count;
        EXPECT_EQ(fetched, c.fetched) << c.count;
        EXPECT_EQ(Noted(), c.noted) << c.count;
    }
}

// (A null object is noted by the checked type of HostAnswer.h, tested there.)
TEST_F(ReadRefusalsTest, ANullTextIsNoted) {
    EXPECT_EQ(PelmorOrvia::NotedHostText("Steel", "the name"), "Steel");
    EXPECT_EQ(PelmorOrvia::NotedHostText(nullptr, "the name"), "");
    EXPECT_EQ(Noted(), (std::vector<std::string>{"the name: the host refused it"}));
}

}  // namespace
