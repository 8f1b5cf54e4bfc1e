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
