#include <gtest/gtest.h>

#include <algorithm>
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

// Ids close together are held directly, in whatever order they come; the first id that would
// spread them too far turns the index into the hashed form, which keeps every answer.
TEST(IdIndex, DirectWhileDenseHashedOnceSparse) {
    const auto run = [](int first, int last, int step) {
        std::vector<int> ids;
        for (long long id = first; step > 0 ? id <= last : id >= last; id += step) {
            ids.push_back(static_cast<int>(id));
        }
        return ids;
    };
    const struct {
        const char* what;
        std::vector<int> ids;
        bool hashed;
    } cases[] = {
        {"ascending", run(1, 20000, 1), false},
        {"descending", run(20000, 1, -1), false},
        {"negative and positive", run(-5000, 5000, 1), false},
        {"every fourth", run(1, 80000, 4), false},
        {"as wide as allowed", {1, 2, 3, 4112}, false},  // 4 x 4 + 4096
        {"one wider", {1, 2, 3, 4113}, true},
        {"far apart", {5, 1000000}, true},
        {"the extremes", {INT_MAX, INT_MIN}, true},
        {"near the top", run(INT_MAX - 3000, INT_MAX, 1), false},
        {"near the bottom", run(INT_MIN + 3000, INT_MIN, -1), false},
    };
    for (const auto& c : cases) {
        IdIndex index;
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            ASSERT_TRUE(index.Insert(c.ids[i], IdLocation{static_cast<int>(i), 0})) << c.what;
        }
        EXPECT_FALSE(index.Insert(c.ids.front(), IdLocation{9, 9})) << c.what;
        EXPECT_EQ(index.IsHashed(), c.hashed) << c.what;
        EXPECT_EQ(index.Size(), c.ids.size()) << c.what;
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            const IdLocation* at = index.Find(c.ids[i]);
            ASSERT_NE(at, nullptr) << c.what << " " << c.ids[i];
            EXPECT_EQ(at->block, static_cast<int>(i)) << c.what;
        }
        for (int absent : {0, 20001, 80002, -5001, 4098, INT_MIN + 3001}) {
            if (std::find(c.ids.begin(), c.ids.end(), absent) == c.ids.end()) {
                EXPECT_EQ(index.Find(absent), nullptr) << c.what << " " << absent;
            }
        }
        index.Clear();
        EXPECT_FALSE(index.IsHashed()) << c.what;
        EXPECT_EQ(index.Find(c.ids.front()), nullptr) << c.what;
    }
}

// A few ids far apart (a generated block's ends) make the index hashed; room asked for the many
// ids between them turns it direct again with every location kept, and those ids then go in
// without a hash. Room for ids that stay sparse leaves the form as it is.
TEST(IdIndex, RoomForADenseRangeTurnsAHashedIndexDirect) {
    IdIndex index;
    const std::vector<int> ends = {1, 9999999};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        ASSERT_TRUE(index.Insert(ends[i], IdLocation{0, static_cast<int>(i)}));
    }
    ASSERT_TRUE(index.IsHashed());
    index.ReserveRange(10, 20, 11);
    EXPECT_TRUE(index.IsHashed());

    index.ReserveRange(2, 9999998, 9999997);
    EXPECT_FALSE(index.IsHashed());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const IdLocation* at = index.Find(ends[i]);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->position, static_cast<int>(i));
    }
    for (int id = 2; id < 9999999; id += 4999) {
        ASSERT_TRUE(index.Insert(id, IdLocation{1, id}));
    }
    EXPECT_FALSE(index.IsHashed());
    EXPECT_EQ(index.Find(5001)->position, 5001);
    EXPECT_EQ(index.Find(5000), nullptr);
    EXPECT_EQ(index.Find(0), nullptr);
    EXPECT_EQ(index.Find(10000000), nullptr);
}

// Room for a range asked of a direct index that covers more than its ids (grown ahead of them)
// keeps every location, whichever side the range lies on.
TEST(IdIndex, RoomForARangeKeepsADirectIndexWhole) {
    for (const int low : {-50, 1, 4000}) {
        IdIndex index;
        for (int id = 100; id < 300; ++id) {
            ASSERT_TRUE(index.Insert(id, IdLocation{0, id}));
        }
        index.ReserveRange(low, low + 199, 200);
        EXPECT_FALSE(index.IsHashed());
        for (int id = 100; id < 300; ++id) {
            ASSERT_NE(index.Find(id), nullptr) << low << " " << id;
            EXPECT_EQ(index.Find(id)->position, id);
        }
        EXPECT_EQ(index.Find(low == 1 ? 99 : 1), nullptr);
    }
}
