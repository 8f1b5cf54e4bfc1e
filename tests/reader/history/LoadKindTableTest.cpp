#include <gtest/gtest.h>

#include <set>
#include <string>

#include "reader/actions/HistoryKeywordActions.h"
#include "reader/history/LoadKindTable.h"
#include "reader/parser/DeckBlock.h"

namespace PelmorOrvia {
namespace {

// One row per kind: every load or boundary block of the reader's table has the row of its kind,
// no kind has two, and the keyword a row names the kind by is the keyword of one of its blocks
// (the notes, the ledger and the messages spell the kind the way the deck does).
TEST(LoadKindTable, EveryLoadBlockHasTheRowOfItsKindNamedByOneOfItsKeywords) {
    std::set<int> kinds;
    for (const LoadKindRow& row : kLoadKindRows) {
        EXPECT_TRUE(kinds.insert(row.kind).second) << row.keyword;
        bool named = false;
        for (int b = 0; b < kDeckBlockCount; ++b) {
            named = named || DeckBlockName(static_cast<DeckBlock>(b)) == std::string(row.keyword);
        }
        EXPECT_TRUE(named) << row.keyword;
    }
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        const int kind = LoadKindOfBlock(block);
        if (kind == 0) {
            continue;
        }
        const LoadKindRow* row = LoadKindRowOf(kind);
        ASSERT_NE(row, nullptr) << DeckBlockName(block);
        EXPECT_TRUE(row->carried) << DeckBlockName(block);
    }
    EXPECT_EQ(LoadKindRowOf(0), nullptr);
}

}  // namespace
}  // namespace PelmorOrvia
