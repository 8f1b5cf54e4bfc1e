/*
 * Checks the two record classes that hold the data of one coupling block and write it: abqKC for
 * kinematic couplings and abqEquation for equations. Each test fills a record by hand, lets it
 * write into a deck through WrittenByDeck and compares the exact text. No model is needed, so
 * column widths, blanks and line breaks are tested apart from the choice of what to write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WrittenByDeck.h"
#include "export/couplings/abqEquation.h"
#include "export/couplings/abqKC.h"

namespace {

using PelmorOrvia::abqEquation;
using PelmorOrvia::abqKC;
using PelmorOrvia::wabDeck;

TEST(KinematicCouplingRecordTest, RowsByWhichDofsArePresent) {
    // Both 0 and -77777 mean an absent DOF. Without a last DOF only that field is blank, but
    // without a first DOF both are, even if the last is 6. The value -777777 has one more digit
    // and is printed as a number here.
    const struct {
        const char* label;
        abqKC::Row row;
        const char* line;
    } cases[] = {
        {"full range", {7, 1, 6}, "          7,          1,          6\n"},
        {"last DOF 0", {7, 3, 0}, "          7,          3, \n"},
        {"last DOF unset", {7, 3, -77777}, "          7,          3, \n"},
        {"first DOF 0", {7, 0, 6}, "          7, , \n"},
        {"first DOF unset", {7, -77777, 6}, "          7, , \n"},
        {"-777777 is a DOF like any other",
         {7, -777777, 2},
         "          7,    -777777,          2\n"},
    };
    for (const auto& c : cases) {
        abqKC coupling;
        coupling.referenceNode = 3;
        coupling.addRow(c.row.node, c.row.firstDof, c.row.lastDof);
        EXPECT_EQ(WrittenByDeck([&](wabDeck& deck) { EXPECT_EQ(coupling.wabFormat(deck), 0); }),
                  std::string("*KINEMATIC COUPLING, REF NODE=         3\n") + c.line)
            << c.label;
    }
}

TEST(KinematicCouplingRecordTest, BlockWithoutRowsOrientationAndCopies) {
    abqKC coupling;
    // A record without rows still writes its keyword line, with reference node 0 as the default.
    EXPECT_EQ(WrittenByDeck([&](wabDeck& deck) { coupling.wabFormat(deck); }),
              "*KINEMATIC COUPLING, REF NODE=         0\n");

    coupling.referenceNode = 12;
    coupling.hasOrientation = true;
    coupling.orientationName = "ORI_1";
    coupling.addRow(13, 1, 3);
    // The copy has its own rows: row 14 is added to the source afterwards and must not appear in
    // the copy's text.
    const abqKC copy = coupling;
    coupling.addRow(14, 4, 6);
    EXPECT_EQ(WrittenByDeck([&](wabDeck& deck) { copy.wabFormat(deck); }),
              "*KINEMATIC COUPLING, REF NODE=        12, ORIENTATION=ORI_1\n"
              "         13,          1,          3\n");
}

TEST(EquationRecordTest, ThreeTermsToALineAndACommaAfterAllButTheLast) {
    // The first line holds the number of terms. Three terms end their line without a comma; with a
    // fourth, the third is followed by a comma and a line break. An unset coefficient leaves a
    // blank but its term still counts.
    const struct {
        const char* label;
        std::vector<abqEquation::Term> terms;
        const char* text;
    } cases[] = {
        {"no terms", {}, "         0\n"},
        {"one term", {{5, 11, -1.0}}, "         1\n         5,         11,-1.\n"},
        {"two terms on one line",
         {{5, 1, 1.0}, {6, 1, -0.5}},
         "         2\n         5,          1, 1.,         6,          1,-0.5\n"},
        {"three terms fill the line",
         {{1, 1, 1.0}, {2, 2, 2.0}, {3, 3, 3.0}},
         "         3\n         1,          1, 1.,         2,          2, 2.,"
         "         3,          3, 3.\n"},
        {"four terms over two lines",
         {{1, 1, 1.0}, {2, 2, 2.0}, {3, 3, 3.0}, {4, 4, 4.0}},
         "         4\n         1,          1, 1.,         2,          2, 2.,"
         "         3,          3, 3.,\n         4,          4, 4.\n"},
        {"the unset coefficient is a blank",
         {{9, 2, -777777.0}, {8, 2, 0.25}},
         "         2\n         9,          2, ,         8,          2, 0.25\n"},
    };
    for (const auto& c : cases) {
        abqEquation equation;
        equation.terms = c.terms;
        // wabFormatTerms writes the same text without the keyword line, so that several equations
        // can follow one *EQUATION.
        EXPECT_EQ(
            WrittenByDeck([&](wabDeck& deck) { EXPECT_EQ(equation.wabFormatTerms(deck), 0); }),
            c.text)
            << c.label;
        EXPECT_EQ(WrittenByDeck([&](wabDeck& deck) { EXPECT_EQ(equation.wabFormat(deck), 0); }),
                  std::string("*EQUATION\n") + c.text)
            << c.label;
    }
}

TEST(EquationRecordTest, CopiesCarryTheTermsAndTheId) {
    abqEquation equation;
    // The id is -1 until it is set. It is copied with the record but does not appear in the
    // written text.
    EXPECT_EQ(equation.id, -1);
    equation.id = 4;
    equation.addTerm(1, 1, 1.0);
    abqEquation copy = equation;
    equation.addTerm(2, 1, 1.0);
    EXPECT_EQ(copy.id, 4);
    EXPECT_EQ(copy.terms.size(), 1u);
    EXPECT_EQ(WrittenByDeck([&](wabDeck& deck) { copy.wabFormat(deck); }),
              "*EQUATION\n         1\n         1,          1, 1.\n");
}

}  // namespace
