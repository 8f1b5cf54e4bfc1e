/*
 * Checks a set of int ids built from a plain list, and the in-place sort that goes with it,
 * against tables of lists. Both tables mix dense, negative, widely spread and extreme ids, so that
 * the bitmap and the sorted fallback must give the same kind of answer.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "pelmor_api/base/IdSet.h"

using PelmorOrvia::IdSet;

namespace {

// Lists whose ids lie close together (a bitmap) and far apart (the sorted fallback), in any order
// and with repeats.
const struct {
    const char* what;
    std::vector<int> ids;
    // Includes direct neighbours of held ids, such as 62 and 65 around 63 and 64, so that a wrong
    // bit position or base offset shows up as a false hit.
    std::vector<int> absent;
} kCases[] = {
    {"close, any order, repeats", {9, 3, 5, 3, 1000, 4}, {0, 2, 6, 8, 10, 999, 1001, -3}},
    {"negative ids", {-5, 0, -1, 2}, {-6, -4, 1, 3}},
    {"one id", {42}, {41, 43, 0}},
    {"word edges", {0, 63, 64, 127, 128}, {1, 62, 65, 126, 129}},
    {"far apart", {7, 2000000000, -4, 3, 7}, {0, 6, 8, 1999999999, -5, INT_MAX}},
    {"the extremes of int", {INT_MIN, INT_MAX, 0}, {INT_MIN + 1, INT_MAX - 1, 1, -1}},
};

TEST(IdSetTest, HoldsExactlyTheListedIds) {
    for (const auto& c : kCases) {
        const IdSet set(c.ids);
        EXPECT_FALSE(set.Empty()) << c.what;
        for (int id : c.ids) {
            EXPECT_TRUE(set.Contains(id)) << c.what << " " << id;
        }
        for (int id : c.absent) {
            EXPECT_FALSE(set.Contains(id)) << c.what << " " << id;
        }
    }
    // A set without ids must answer false even for 0, the value a zero-filled store could mistake
    // for a member.
    const IdSet none{std::vector<int>()};
    EXPECT_TRUE(none.Empty());
    EXPECT_FALSE(none.Contains(0));
}

TEST(IdSetTest, SortsWithoutRepeats) {
    const struct {
        std::vector<int> ids;
        std::vector<int> sorted;
    } cases[] = {
        {{9, 3, 5, 3, 1000, 4}, {3, 4, 5, 9, 1000}},
        {{-5, 0, -1, 2, -5}, {-5, -1, 0, 2}},
        {{127, 64, 0, 63, 128, 64}, {0, 63, 64, 127, 128}},
        {{7, 2000000000, -4, 3, 7}, {-4, 3, 7, 2000000000}},
        {{INT_MAX, INT_MIN, 0, INT_MAX}, {INT_MIN, 0, INT_MAX}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> ids = c.ids;
        IdSet::SortWithoutRepeats(ids);
        EXPECT_EQ(ids, c.sorted);
    }
}

}  // namespace
