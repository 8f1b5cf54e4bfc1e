#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "pelmor_api/base/FirstPositionIndex.h"

using PelmorOrvia::FirstPositionIndex;

namespace {

// The index over a sequence of ids, read the way the managers read theirs.
int Find(const FirstPositionIndex& index, const std::vector<int>& ids, int id) {
    return index.Find(id, ids.size(), [&ids](std::size_t i) { return ids[i]; });
}

}  // namespace

TEST(FirstPositionIndex, AnswersTheFirstPositionAndFollowsTheSequence) {
    FirstPositionIndex index;
    std::vector<int> ids;
    EXPECT_EQ(Find(index, ids, 1), -1);

    ids = {7, 3, 7, 9};
    EXPECT_EQ(Find(index, ids, 7), 0);
    EXPECT_EQ(Find(index, ids, 9), 3);
    EXPECT_EQ(Find(index, ids, 4), -1);

    // Entries appended after a lookup are found by the next one; a repeat keeps the first.
    ids.insert(ids.end(), {4, 3, 11});
    EXPECT_EQ(Find(index, ids, 4), 4);
    EXPECT_EQ(Find(index, ids, 3), 1);
    EXPECT_EQ(Find(index, ids, 11), 6);

    // A shortened sequence is indexed afresh.
    ids = {11, 2};
    EXPECT_EQ(Find(index, ids, 11), 0);
    EXPECT_EQ(Find(index, ids, 4), -1);

    // A reordered one after Clear.
    ids = {2, 11};
    index.Clear();
    EXPECT_EQ(Find(index, ids, 11), 1);
    EXPECT_EQ(Find(index, ids, 2), 0);
}

TEST(FirstPositionIndex, AscendingIdsAreFoundUntilOneComesOutOfOrder) {
    FirstPositionIndex index;
    std::vector<int> ids = {5, 6, 7, 8};  // no id missing
    EXPECT_EQ(Find(index, ids, 5), 0);
    EXPECT_EQ(Find(index, ids, 8), 3);
    EXPECT_EQ(Find(index, ids, 4), -1);
    EXPECT_EQ(Find(index, ids, 9), -1);

    ids.insert(ids.end(), {20, 31, 40});  // gaps
    EXPECT_EQ(Find(index, ids, 31), 5);
    EXPECT_EQ(Find(index, ids, 30), -1);
    EXPECT_EQ(Find(index, ids, 40), 6);

    // A repeat and an id below the last end the ascent: the first position still answers.
    ids.insert(ids.end(), {40, 1});
    EXPECT_EQ(Find(index, ids, 40), 6);
    EXPECT_EQ(Find(index, ids, 1), 8);
    EXPECT_EQ(Find(index, ids, 7), 2);

    // Cleared and ascending again.
    ids = {1, 2, 4};
    index.Clear();
    EXPECT_EQ(Find(index, ids, 4), 2);
    EXPECT_EQ(Find(index, ids, 3), -1);
    EXPECT_EQ(Find(index, ids, -2147483647 - 1), -1);
}
