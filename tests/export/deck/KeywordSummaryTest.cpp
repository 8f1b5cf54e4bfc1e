/*
 * Checks the table of keyword counts that a summary logs. The fixture adds a string stream to the
 * logger as a destination, the tests count keywords and sub-types, and the printed text is
 * compared whole, borders and padding included. Column widths are therefore part of what is held,
 * and a change of layout fails here even when the counts are right. The centring helper behind
 * such padding is also tested by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "export/deck/KeywordSummary.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/logging/StreamLogDest.h"
#include "pelmor_api/logging/TranslatorLoggers.h"

using PelmorOrvia::KeywordSummary;

namespace {

// The summary's table lines as logged (the time stamp and title lines left out).
class KeywordSummaryTest : public ::testing::Test {
  protected:
    KeywordSummaryTest() {
        PelmorOrvia::GetAbaqusLogger()->AddDest(
            std::make_shared<Pelmor::StreamLogDest>(logged, false, true));
    }
    // The body runs before the members are destroyed, so the loggers are torn down while the
    // stream their destination writes to still exists.
    ~KeywordSummaryTest() override { PelmorOrvia::DestroyTranslatorLoggers(nullptr); }

    // Empties the stream first, so the text comes from this print alone, then cuts it after the
    // title. Without a title the whole text is returned, and the failed comparison shows what was
    // logged.
    std::string Table() {
        logged.str("");
        summary.print();
        const std::string text = logged.str();
        const std::string title = "Summary of Abaqus Keywords written\n";
        const std::size_t at = text.find(title);
        return at == std::string::npos ? text : text.substr(at + title.size());
    }

    std::ostringstream logged;
    KeywordSummary summary;
};

// PPT stays at 2 although two sub-types were counted as well: sub-type uses do not add to their
// keyword. A keyword without sub-types shows "-" in the type column, one with them leaves it
// blank, and BEAM comes before SHELL although it was counted later.
TEST_F(KeywordSummaryTest, CountsKeywordsAndSubTypesInByteOrder) {
    summary.addKeywordCount("NODE", 1250);
    summary.countKeyword("PPT");
    summary.countKeyword("PPT");
    summary.countKeywordType("PPT", "SHELL");
    summary.countKeywordType("PPT", "BEAM");
    EXPECT_EQ(Table(),
              "+------+-------+--------+\n"
              "| NAME | TYPE  | NUMBER |\n"
              "+------+-------+--------+\n"
              "| NODE |   -   |   1250 |\n"
              "| PPT  |       |      2 |\n"
              "|      | BEAM  |      1 |\n"
              "|      | SHELL |      1 |\n"
              "+------+-------+--------+\n");
}

TEST_F(KeywordSummaryTest, TheTitleFollowsATimeStamp) {
    PelmorOrvia::SetLocalTimeSource([] {
        std::tm when{};
        when.tm_hour = 9;
        when.tm_min = 5;
        return when;
    });
    summary.print();
    // The source is set outside the fixture and would outlast this test, so an empty one replaces
    // it.
    PelmorOrvia::SetLocalTimeSource({});
    const std::string head = "\n*** 09:05:00 ***\nSummary of Abaqus Keywords written\n+---";
    EXPECT_EQ(logged.str().substr(0, head.size()), head);
}

TEST_F(KeywordSummaryTest, NothingCountedGivesBordersAndHeadingsOnly) {
    // Neither a zero nor a negative count makes a row, and neither widens a column: NAME keeps the
    // four characters of its heading despite the long keyword.
    summary.addKeywordCount("NSET", 0);
    summary.addKeywordCount("A_VERY_LONG_KEYWORD", -3);
    EXPECT_EQ(Table(),
              "+------+------+--------+\n"
              "| NAME | TYPE | NUMBER |\n"
              "+------+------+--------+\n"
              "+------+------+--------+\n");
}

TEST_F(KeywordSummaryTest, SubTypesDoNotWidenTheNameColumn) {
    // The keyword itself was never counted, yet its sub-type needs a row to stand under, so it
    // appears with 0. Its 18 characters run past the four-character column, while UNIAXIAL does
    // widen the type column to 8.
    summary.countKeywordType("Material Test Data", "UNIAXIAL");
    EXPECT_EQ(Table(),
              "+------+----------+--------+\n"
              "| NAME |   TYPE   | NUMBER |\n"
              "+------+----------+--------+\n"
              "| Material Test Data |          |      0 |\n"
              "|      | UNIAXIAL |      1 |\n"
              "+------+----------+--------+\n");
}

TEST_F(KeywordSummaryTest, ColumnsGrowWithNamesAndCountsAndCentreWithTheRestOnTheRight) {
    // The seven digits make the last column one wider than its heading, and that odd blank goes to
    // the right of NUMBER. NAME in the 11 characters of Orientation gets 3 blanks on the left and
    // 4 on the right.
    summary.addKeywordCount("ELSET", 1234567);
    summary.countKeyword("Orientation");
    summary.countKeyword("ELEMENT");
    summary.countKeywordType("ELEMENT", "C3D20R");
    EXPECT_EQ(Table(),
              "+-------------+--------+---------+\n"
              "|    NAME     |  TYPE  | NUMBER  |\n"
              "+-------------+--------+---------+\n"
              "| ELEMENT     |        |       1 |\n"
              "|             | C3D20R |       1 |\n"
              "| ELSET       |   -    | 1234567 |\n"
              "| Orientation |   -    |       1 |\n"
              "+-------------+--------+---------+\n");
}

TEST_F(KeywordSummaryTest, SubTypeUsesCountedAtOnceAddUpAndNoneAddsNoRow) {
    summary.countKeyword("ELEMENT");
    summary.addKeywordTypeCount("ELEMENT", "C3D4", 511104);
    summary.countKeywordType("ELEMENT", "C3D4");
    // Zero uses leave the type column at four characters, and the negative count below does not
    // even bring up a row for NSET.
    summary.addKeywordTypeCount("ELEMENT", "A_LONG_TYPE_NAME", 0);
    summary.addKeywordTypeCount("NSET", "S4", -3);
    EXPECT_EQ(Table(),
              "+---------+------+--------+\n"
              "|  NAME   | TYPE | NUMBER |\n"
              "+---------+------+--------+\n"
              "| ELEMENT |      |      1 |\n"
              "|         | C3D4 | 511105 |\n"
              "+---------+------+--------+\n");
}

TEST_F(KeywordSummaryTest, ResetStartsFromZeroCountsAndWidths) {
    // Sets a 19-character name and an 8-digit count, so widths that survived the reset would show
    // in the table.
    summary.addKeywordCount("A_LONG_KEYWORD_NAME", 99999999);
    summary.countKeywordType("X", "A_LONG_TYPE_NAME");
    summary.reset();
    summary.countKeyword("NODE");
    EXPECT_EQ(Table(),
              "+------+------+--------+\n"
              "| NAME | TYPE | NUMBER |\n"
              "+------+------+--------+\n"
              "| NODE |  -   |      1 |\n"
              "+------+------+--------+\n");
}

// Half the rest is rounded down: one character in 4 leaves 3, which gives 1 blank. A text wider
// than the column comes back uncut.
TEST(CenterText, PadsHalfTheRestOnTheLeftOnly) {
    EXPECT_EQ(PelmorOrvia::centerText("-", 5), "  -");
    EXPECT_EQ(PelmorOrvia::centerText("-", 4), " -");
    EXPECT_EQ(PelmorOrvia::centerText("NAME", 4), "NAME");
    EXPECT_EQ(PelmorOrvia::centerText("NUMBER", 3), "NUMBER");
    EXPECT_EQ(PelmorOrvia::centerText("", 3), " ");
}

}  // namespace
