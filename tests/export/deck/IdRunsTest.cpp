/*
 * Checks a set of int ids that is filled one id at a time or from another set and then asked which
 * ids it holds. Each case lists the ids to add, some that must be found and some that must not.
 * Many of the latter lie right beside a run, so a run one id too long or too short fails.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "export/deck/IdRuns.h"

using PelmorOrvia::IdRuns;

namespace {

// Adds the ids as listed, neither sorted nor freed of repeats, so a case's order is the order the
// set sees.
IdRuns Of(const std::vector<int>& ids) {
    IdRuns runs;
    for (int id : ids) {
        runs.Add(id);
    }
    return runs;
}

}  // namespace

// Ids in any order, repeated or overlapping, and at the ends of the int range: Contains answers
// exactly the ids added.
TEST(IdRuns, HoldsExactlyTheIdsAdded) {
    struct Case {
        const char* what;
        std::vector<int> ids;
        std::vector<int> in;
        std::vector<int> out;
    };
    const std::vector<Case> cases = {
        {"none", {}, {}, {0, 1}},
        {"one run", {3, 4, 5, 6}, {3, 4, 6}, {2, 7}},
        {"runs with gaps", {1, 2, 5, 6, 9}, {1, 2, 5, 6, 9}, {0, 3, 4, 7, 8, 10}},
        {"out of order", {20, 21, 5, 6, 1}, {1, 5, 6, 20, 21}, {2, 7, 19, 22}},
        {"repeats and overlaps", {5, 6, 7, 8, 6, 7, 2, 3, 4, 5}, {2, 3, 4, 5, 6, 7, 8}, {1, 9}},
        {"a later run inside an earlier one",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 5},
         {1, 8, 10},
         {0, 11}},
        {"the ends of the range",
         {INT_MAX - 1, INT_MAX, INT_MIN, 0},
         {INT_MAX, INT_MIN, 0},
         {INT_MAX - 2, INT_MIN + 1, 1}},
    };
    for (const Case& c : cases) {
        const IdRuns runs = Of(c.ids);
        EXPECT_EQ(runs.Empty(), c.ids.empty()) << c.what;
        for (int id : c.in) {
            EXPECT_TRUE(runs.Contains(id)) << c.what << ": " << id;
        }
        for (int id : c.out) {
            EXPECT_FALSE(runs.Contains(id)) << c.what << ": " << id;
        }
    }
}

TEST(IdRuns, ASetAddedToAnotherKeepsBoth) {
    IdRuns held = Of({10, 11, 12});
    EXPECT_TRUE(held.Contains(11));  // ordered once before the merge
    // 1 and 2 sort before the ids already held and 30 after them, so the order reached by the
    // lookup above no longer holds.
    held.Add(Of({1, 2, 30}));
    held.Add(Of({12, 13}));
    for (int id : {1, 2, 10, 11, 12, 13, 30}) {
        EXPECT_TRUE(held.Contains(id)) << id;
    }
    for (int id : {3, 9, 14, 29, 31}) {
        EXPECT_FALSE(held.Contains(id)) << id;
    }
}
