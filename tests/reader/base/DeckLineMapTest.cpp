#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/base/DeckLineMap.h"

using namespace PelmorOrvia;

namespace {

// One line of the expanded deck as the expansion records it.
struct WrittenLine {
    const char* file;
    int line;
    bool keyword;
};

// A deck whose lines 1..5 are its own (a blank line 3 skipped), then three lines of an include
// file, then the deck again from line 8 (the include line 7 is not written), then two lines of
// the same include file read a second time.
const std::vector<WrittenLine> kWritten = {
    {"deck.inp", 1, true},  {"deck.inp", 2, false}, {"deck.inp", 4, true},  {"deck.inp", 5, false},
    {"deck.inp", 6, false}, {"part.inp", 1, false}, {"part.inp", 2, true},  {"part.inp", 3, false},
    {"deck.inp", 8, false}, {"deck.inp", 9, true},  {"part.inp", 1, false}, {"part.inp", 2, false},
};

DeckLineMap Recorded() {
    DeckLineMap map;
    map.Reset("deck.inp");
    for (const WrittenLine& written : kWritten) {
        map.Add(map.FileIndex(written.file), written.line, written.keyword);
    }
    return map;
}

}  // namespace

// Every expanded line names its own file and line, across gaps, includes and a file read twice;
// lines without an entry are the deck's own.
TEST(DeckLineMap, EveryLineNamesItsFileAndLine) {
    const DeckLineMap map = Recorded();
    for (std::size_t i = 0; i < kWritten.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        EXPECT_EQ(map.File(n), kWritten[i].file) << n;
        EXPECT_EQ(map.Line(n), kWritten[i].line) << n;
    }
    EXPECT_EQ(map.Place(8), "part.inp, line 3");
    EXPECT_EQ(map.Place(0), "deck.inp, line 0");
    EXPECT_EQ(map.Place(13), "deck.inp, line 13");

    DeckLineMap empty;
    empty.Reset("other.inp");
    EXPECT_EQ(empty.Place(4), "other.inp, line 4");
}

// The lines from n up to the next keyword line, n included: none from a keyword line itself; the
// last run ends with the deck; a line without an entry counts none.
TEST(DeckLineMap, DataLinesRunToTheNextKeyword) {
    const DeckLineMap map = Recorded();
    const struct {
        int line;
        int count;
    } kCases[] = {{1, 0},  {2, 1},  {3, 0},  {4, 3},  {6, 1}, {7, 0}, {8, 2},
                  {10, 0}, {11, 2}, {12, 1}, {13, 0}, {0, 0}, {-5, 0}};
    for (const auto& c : kCases) {
        EXPECT_EQ(map.DataLinesFrom(c.line), c.count) << c.line;
    }
}
