#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "SolverClaims.h"

// Forms of the step and history keywords that Abaqus documents and ccx 2.20 does not compute:
// the import holds each as Abaqus reads it and says at the line what ccx does. Each note's claim
// about ccx is checked here: ccx stops on the deck, and the deck written out as Abaqus reads it
// computes what the re-export computes.

namespace history_form_notes {

// The bar of two bricks, held by the supports given (model data before the step, or the step's
// own) and pulled and bent at its free end.
std::string PulledBar(const std::string& modelSupports, const std::string& stepSupports) {
    return "*HEADING\nbar\n" + ModelRoundTrip::kTwoBrickBar +
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n" +
           modelSupports + "*STEP\n*STATIC\n" + stepSupports +
           "*CLOAD\nTIP, 1, 100.\nTIP, 2, 50.\n*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
}

struct Case {
    const char* name;
    std::string deck;
    // The deck as Abaqus reads it, in a form ccx reads.
    std::string asAbaqusReads;
    const char* note;
};

class HistoryFormNotes : public ::testing::TestWithParam<Case> {};

TEST_P(HistoryFormNotes, HoldTheFormAsAbaqusReadsItAndSayWhatCcxDoes) {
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
    // A boundary type on a node set in the step (the sweep's form), and on node numbers in
    // model data; a symmetry type beside the DOFs it leaves free.
    {"BoundaryEncastreInTheStep", PulledBar("", "*BOUNDARY\nFIX, ENCASTRE\n"),
     PulledBar("", "*BOUNDARY\nFIX, 1, 3\n"),
     "the boundary type ENCASTRE is held as Abaqus reads it, the degrees of freedom it fixes; "
     "ccx 2.20 reads degree of freedom numbers only and stops on the line"},
    {"BoundaryPinnedOnNodesInModelData",
     PulledBar("*BOUNDARY\n1, PINNED\n4, PINNED\n5, PINNED\n8, PINNED\n", ""),
     PulledBar("*BOUNDARY\n1, 1, 3\n4, 1, 3\n5, 1, 3\n8, 1, 3\n", ""),
     "the boundary type PINNED is held as Abaqus reads it"},
    {"BoundaryXsymmBesideDofs", PulledBar("", "*BOUNDARY\nFIX, XSYMM\nFIX, 2, 3\n"),
     PulledBar("", "*BOUNDARY\nFIX, 1, 3\n"), "the boundary type XSYMM is held as Abaqus reads it"},
};

INSTANTIATE_TEST_SUITE_P(Forms, HistoryFormNotes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The bar of two bricks held at one end and pressed at the other, its buckling step's data line
// as given.
std::string PressedBar(const std::string& buckle) {
    return "*HEADING\nbar\n" + ModelRoundTrip::kTwoBrickBar +
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*BOUNDARY\nFIX, 1, 3\n*STEP\n*BUCKLE\n" +
           buckle + "\n*CLOAD\nTIP, 1, -1000.\n*END STEP\n";
}

// *BUCKLE field 2: Abaqus's largest factor of interest, ccx's accuracy. The import holds
// Abaqus's reading and the export writes it back; ccx computes the factors whatever field 2
// gives: the same as without it, also a factor far above it (the sweep's form: 1E9; a bound
// below the first factor, 1.78).
TEST(HistoryFormNotes, BuckleFieldTwoIsTheLargestFactorOfInterestAndCcxComputesPastIt) {
    for (const char* given : {"1E9", "0.5"}) {
        SCOPED_TRACE(given);
        RoundTrip::Scratch scratch;
        const auto deck = scratch.Write("model.inp", PressedBar(std::string("2, ") + given));
        RoundTrip::Trip trip;
        ASSERT_TRUE(ModelRoundTrip::NotedTrip(
            deck,
            std::string("*BUCKLE field 2 ('") + given +
                "') is held as Abaqus reads it, the largest buckling factor of "
                "interest; ccx 2.20 reads it as the accuracy",
            trip));
        if (!RoundTrip::HaveCcx()) {
            GTEST_SKIP() << "ccx is not installed";
        }
        std::string failure;
        const auto results = RoundTrip::RunCcx(deck, failure);
        ASSERT_EQ(failure, "");
        const auto without =
            RoundTrip::RunCcx(scratch.Write("without.inp", PressedBar("2")), failure);
        ASSERT_EQ(failure, "");
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(RoundTrip::ResultDifference(without, results, 1e-4), "");
        EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "");
    }
}

// *BUCKLE, EIGENSOLVER=LANCZOS: Abaqus's smallest and largest factor of interest in fields 2
// and 3, where ccx reads the accuracy and a number of Lanczos vectors: held as Abaqus reads them,
// and ccx stops on a field 3 that is no whole number (the sweep's form, 1E9; and 100.5).
TEST(HistoryFormNotes, LanczosBuckleBoundsAreHeldAndCcxReadsACountOfVectorsThere) {
    for (const char* given : {"1E9", "100.5"}) {
        SCOPED_TRACE(given);
        RoundTrip::Scratch scratch;
        std::string deckText = PressedBar(std::string("2, 0., ") + given);
        deckText.replace(deckText.find("*BUCKLE"), 7, "*BUCKLE, EIGENSOLVER=LANCZOS");
        const auto deck = scratch.Write("model.inp", deckText);
        RoundTrip::Trip trip;
        ASSERT_TRUE(ModelRoundTrip::NotedTrip(
            deck,
            "*BUCKLE, EIGENSOLVER=LANCZOS fields 2 and 3 are held as Abaqus "
            "reads them, the smallest and the largest buckling factor of "
            "interest",
            trip));
        if (!RoundTrip::HaveCcx()) {
            GTEST_SKIP() << "ccx is not installed";
        }
        std::string failure;
        EXPECT_TRUE(RoundTrip::RunCcx(deck, failure).empty());
        EXPECT_NE(failure.find("*ERROR reading *BUCKLE"), std::string::npos) << failure;
    }
}

// The bar of two bricks held at one end, its frequency step's keyword line and data line as
// given.
std::string VibratingBar(const std::string& frequency, const std::string& line = "2") {
    return "*HEADING\nbar\n" + ModelRoundTrip::kTwoBrickBar +
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.8E-9\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*BOUNDARY\nFIX, 1, 3\n*STEP\n" +
           frequency + "\n" + line + "\n*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
}

// *FREQUENCY, NORMALIZATION=DISPLACEMENT: Abaqus scales each mode to a largest displacement of
// 1, ccx reads no NORMALIZATION and scales the modes to unit mass. Held as Abaqus reads it; in
// ccx the deck computes what it computes without the parameter (and with NORMALIZATION=MASS),
// modes whose largest displacement is far from 1, and the re-export computes the same.
TEST(HistoryFormNotes, FrequencyDisplacementNormalizationIsHeldAndCcxScalesToUnitMass) {
    RoundTrip::Scratch scratch;
    const auto deck =
        scratch.Write("model.inp", VibratingBar("*FREQUENCY, NORMALIZATION=DISPLACEMENT"));
    RoundTrip::Trip trip;
    ASSERT_TRUE(ModelRoundTrip::NotedTrip(
        deck, "*FREQUENCY, NORMALIZATION=DISPLACEMENT is held as Abaqus reads it", trip));
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const auto results = RoundTrip::RunCcx(deck, failure);
    ASSERT_EQ(failure, "");
    ASSERT_FALSE(results.empty());
    for (const char* other : {"*FREQUENCY", "*FREQUENCY, NORMALIZATION=MASS"}) {
        SCOPED_TRACE(other);
        const auto alike =
            RoundTrip::RunCcx(scratch.Write("other.inp", VibratingBar(other)), failure);
        ASSERT_EQ(failure, "");
        EXPECT_EQ(RoundTrip::ResultDifference(alike, results, 1e-6), "");
    }
    double largest = 0.;
    for (const auto& block : results) {
        if (block.heading.find("displacements") == std::string::npos) {
            continue;
        }
        for (const auto& row : block.rows) {
            for (std::size_t i = 1; i < row.size(); ++i) {
                largest = std::max(largest, std::abs(row[i]));
            }
        }
    }
    EXPECT_GT(largest, 10.) << "modes scaled to unit mass, not to a largest displacement of 1";
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "");
}

// *FREQUENCY, EIGENSOLVER=SUBSPACE field 2: Abaqus's largest frequency of interest, where ccx
// reads the smallest whatever the solver. Held as Abaqus reads it and written back there (the
// sweep's form, 1.234567890123E+300, comes back with its bits); ccx computes the deck as it
// computes the smallest frequency 300000 given to LANCZOS: the modes above it (the bar's first
// two are near 223658 cycles, the next two 412642 and 701979), not the first two.
TEST(HistoryFormNotes, SubspaceFrequencyFieldTwoIsTheLargestAndCcxReadsTheSmallest) {
    RoundTrip::Scratch scratch;
    const auto deck =
        scratch.Write("model.inp", VibratingBar("*FREQUENCY, EIGENSOLVER=SUBSPACE", "2, 300000."));
    RoundTrip::Trip trip;
    ASSERT_TRUE(ModelRoundTrip::NotedTrip(deck,
                                          "*FREQUENCY, EIGENSOLVER=SUBSPACE field 2 ('300000.') "
                                          "is held as Abaqus reads it, the largest frequency of "
                                          "interest",
                                          trip));
    const std::string written = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(written.find("*FREQUENCY, EIGENSOLVER=SUBSPACE\n          2, 300000.,\n"),
              std::string::npos)
        << written;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const auto results = RoundTrip::RunCcx(deck, failure);
    ASSERT_EQ(failure, "");
    ASSERT_FALSE(results.empty());
    const auto smallest = RoundTrip::RunCcx(
        scratch.Write("smallest.inp", VibratingBar("*FREQUENCY", "2, 300000.")), failure);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(RoundTrip::ResultDifference(smallest, results, 1e-6), "");
    const auto first =
        RoundTrip::RunCcx(scratch.Write("first.inp", VibratingBar("*FREQUENCY")), failure);
    ASSERT_EQ(failure, "");
    EXPECT_NE(RoundTrip::ResultDifference(first, results, 1e-6), "");
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "");
}

// The deck's text without the banner's lines of its run: the creation date and time, the file.
std::string WithoutRunLines(const std::string& deck) {
    std::istringstream lines(deck);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("CREATION DATE:") == std::string::npos &&
            line.find("CREATION TIME:") == std::string::npos &&
            line.find("SOLVER INPUT FILE:") == std::string::npos) {
            kept += line + "\n";
        }
    }
    return kept;
}

// A subspace frequency step's extreme largest frequency comes back with its bits and is written
// again byte for byte, three trips deep; its shift (field 3) and iterations (field 4), which the
// host does not hold, are named at the line.
TEST(HistoryFormNotes, SubspaceFrequencyLimitComesBackAndItsShiftIsNamed) {
    RoundTrip::Scratch scratch;
    std::filesystem::path deck = scratch.Write(
        "model.inp",
        VibratingBar("*FREQUENCY, EIGENSOLVER=SUBSPACE", "3, 1.234567890123E+300, 4., 30"));
    std::string before;
    for (int trip = 1; trip <= 3; ++trip) {
        SCOPED_TRACE(trip);
        RoundTrip::Trip run;
        ASSERT_TRUE(ModelRoundTrip::NotedTrip(deck, "is held as Abaqus reads it", run));
        std::filesystem::path listing = deck;
        const std::string listed = ModelRoundTrip::ReadText(listing.replace_extension(".lis"));
        EXPECT_EQ(listed.find("('4.', '30')") != std::string::npos, trip == 1) << listed;
        const std::string written = WithoutRunLines(ModelRoundTrip::ReadText(run.exportedDeck));
        EXPECT_NE(written.find("*FREQUENCY, EIGENSOLVER=SUBSPACE\n          3, "
                               "1.234567890123E+300,\n"),
                  std::string::npos)
            << written;
        if (trip > 1) {
            EXPECT_EQ(written, before);
        }
        before = written;
        deck = scratch.Write("trip" + std::to_string(trip) + ".inp",
                             ModelRoundTrip::ReadText(run.exportedDeck));
    }
}

// The sentences about ccx the cases above check.
const solver_claims::Checks kChecked{
    "ccx 2.20 reads degree of freedom numbers only and stops on the line",
    "ccx 2.20 reads it as the accuracy of the factors and computes them whatever their size",
    "ccx 2.20 reads a number of Lanczos vectors in field 3 and stops on one that is no whole "
    "number",
    "CalculiX does not read NORMALIZATION and scales every mode to unit mass",
    "ccx 2.20 reads it as the smallest and computes the modes above it"};

}  // namespace history_form_notes
