#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "reader/base/IdIndex.h"

using namespace PelmorOrvia;

// Dense runs, ids one run apart, both signs and the extremes: each found at its own location
// through every growth of the table; the first location of an id stays.
TEST(IdIndex, FindsEveryIdAndKeepsTheFirstLocation) {
    std::vector<int> ids = {INT_MIN, INT_MAX, 0, -1};
    for (int i = 1; i <= 3000; ++i) {
        ids.push_back(i);
        ids.push_back(1000000 + 256 * i);
        ids.push_back(-i * 1024);
    }
    IdIndex index;
    EXPECT_EQ(index.Find(1), nullptr);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ASSERT_TRUE(index.Insert(ids[i], IdLocation{static_cast<int>(i), 1})) << ids[i];
    }
    EXPECT_FALSE(index.Insert(ids[5], IdLocation{-7, 7}));
    EXPECT_EQ(index.Size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const IdLocation* at = index.Find(ids[i]);
        ASSERT_NE(at, nullptr) << ids[i];
        EXPECT_EQ(at->block, static_cast<int>(i));
    }
    EXPECT_EQ(index.Find(3001), nullptr);
    EXPECT_EQ(index.Find(1000000 + 257), nullptr);

    index.Clear();
    EXPECT_EQ(index.Find(INT_MIN), nullptr);
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_TRUE(index.Insert(INT_MIN, IdLocation{0, 0}));
}
