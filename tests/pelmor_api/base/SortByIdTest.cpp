/*
 * Checks the sorting of entries by id, where repeated ids are given new ones, and the search for
 * an id in the result. Both helpers reach the id through functions passed in, so the entry type
 * here is a plain pair.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pelmor_api/base/SortById.h"

using PelmorOrvia::IndexOfId;
using PelmorOrvia::SortByIdRenumbering;

namespace {

// (id, tag): the tag shows which entry went where.
using Entry = std::pair<int, std::string>;

int IdOf(const Entry& entry) {
    return entry.first;
}

void SetId(Entry& entry, int id) {
    entry.first = id;
}

}  // namespace

TEST(SortById, RepeatsAfterTheFirstTakeNewIdsAboveTheLargestInOrder) {
    const struct {
        const char* label;
        std::vector<Entry> entries;
        std::vector<Entry> sorted;
        bool renumbered;
    } cases[] = {
        {"empty", {}, {}, false},
        {"unique ids are only sorted",
         {{5, "a"}, {1, "b"}, {3, "c"}},
         {{1, "b"}, {3, "c"}, {5, "a"}},
         false},
        {"the first of a run keeps its id",
         {{4, "a"}, {2, "b"}, {4, "c"}, {4, "d"}},
         {{2, "b"}, {4, "a"}, {5, "c"}, {6, "d"}},
         true},
        {"runs at several ids number on from the largest",
         {{7, "a"}, {3, "b"}, {7, "c"}, {3, "d"}, {9, "e"}},
         {{3, "b"}, {7, "a"}, {9, "e"}, {10, "d"}, {11, "c"}},
         true},
    };
    // In the last case the ids sort to 3b, 3d, 7a, 7c, 9e. The first of each run stays, and the
    // repeats number on from 9: d becomes 10 and c becomes 11. New ids lie above all old ones, so
    // the result is still sorted.
    for (const auto& c : cases) {
        std::vector<Entry> entries = c.entries;
        EXPECT_EQ(SortByIdRenumbering(entries, IdOf, SetId), c.renumbered) << c.label;
        EXPECT_EQ(entries, c.sorted) << c.label;
    }
}

TEST(SortById, IndexOfIdSearchesSortedEntriesAndScansOthersForTheFirstMatch) {
    const std::vector<Entry> sorted = {{1, "a"}, {4, "b"}, {9, "c"}};
    EXPECT_EQ(IndexOfId(sorted, true, 4, IdOf), 1);
    EXPECT_EQ(IndexOfId(sorted, true, 9, IdOf), 2);
    // 5 falls between two entries and 10 past the last one: a binary search stops at a position in
    // both cases and must still answer -1.
    EXPECT_EQ(IndexOfId(sorted, true, 5, IdOf), -1);
    EXPECT_EQ(IndexOfId(sorted, true, 10, IdOf), -1);

    const std::vector<Entry> unsorted = {{9, "a"}, {4, "b"}, {4, "c"}};
    // Two entries have id 4; the scan answers the first, at index 1.
    EXPECT_EQ(IndexOfId(unsorted, false, 4, IdOf), 1);
    EXPECT_EQ(IndexOfId(unsorted, false, 1, IdOf), -1);
}
