#include <gtest/gtest.h>

#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "RubberCube.h"
#include "SolverClaims.h"

// Forms a keyword's documentation allows that ccx 2.20 does not compute: the import holds each
// as Abaqus reads it and says at the line what ccx does. Each note's claim about ccx is checked
// here: ccx stops on the deck, and the deck written out as Abaqus reads it (the form the note
// says the import holds) computes what the re-export computes.

namespace form_notes {

std::string EquationBar(const std::string& equation) {
    return "*HEADING\nbar\n" + ModelRoundTrip::kTwoBrickBar +
           "*NSET, NSET=TIPA\n10\n*NSET, NSET=TIPB\n12\n"
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*EQUATION\n" +
           equation +
           "*STEP\n*STATIC\n*BOUNDARY\nFIX, 1, 3\n*CLOAD\n12, 2, 100.\n9, 2, 50.\n"
           "*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
}

struct Case {
    const char* name;
    std::string deck;
    // The deck as Abaqus reads it, in a form ccx reads.
    std::string asAbaqusReads;
    const char* note;
};

class FormNotes : public ::testing::TestWithParam<Case> {};

TEST_P(FormNotes, HoldTheFormAsAbaqusReadsItAndSayWhatCcxDoes) {
    const Case& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    RoundTrip::Trip trip;
    ASSERT_TRUE(ModelRoundTrip::NotedTrip(deck, c.note, trip));
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    EXPECT_TRUE(RoundTrip::RunCcx(deck, failure).empty());
    EXPECT_NE(failure, "") << "ccx computes the deck";
    const auto explicitDeck = scratch.Write("explicit.inp", c.asAbaqusReads);
    EXPECT_EQ(ModelRoundTrip::SolverDifference(explicitDeck, trip.exportedDeck), "");
}

const Case kCases[] = {
    {"HyperfoamOfThreeTermsOnOneLine",
     PulledRubberCube("*HYPERFOAM, N=3\n0.3, 4., 0.2, -2., 0.05, 2.\n", "0.2"),
     PulledRubberCube("*HYPERFOAM, N=3\n0.3, 4., 0.2, -2., 0.05, 2., 0., 0.\n0.\n", "0.2"),
     "the row gives 6 of the 9 values of its law on one line: the others are held as 0, as "
     "Abaqus reads values left off; ccx 2.20 reads on for its second line and stops"},
    {"EquationOfNodeSets", EquationBar("2\nTIPA, 2, 1., TIPB, 2, -1.\n"),
     EquationBar("2\n10, 2, 1., 12, 2, -1.\n"),
     "equation term 1 names the node set TIPA: held as Abaqus reads it, an equation for each "
     "node of the set; ccx 2.20 reads node numbers only and stops on the line"},
};

// The sentences about ccx the cases above check.
const solver_claims::Checks kChecked{"ccx 2.20 reads on for its second line and stops",
                                     "ccx 2.20 reads node numbers only and stops on the line"};

INSTANTIATE_TEST_SUITE_P(Forms, FormNotes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace form_notes
