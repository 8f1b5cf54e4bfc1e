#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Loads and boundaries that act on a part of the model (body loads on element sets, films on
// surfaces built from element sets, films on the nodes of solids) and the boundaries of a deck
// without steps (named, as no step holds them): imported, exported and imported again, the
// re-export computes in ccx what a
// hand calculation gives (and, where ccx reads the deck, what the deck itself gives) and the
// second host holds the loads the first one held.

namespace {

// The two-brick bar (side 1, along x, steel of density 7.8e-9) with each brick in a set of its
// own: E1 at the held end x = 0 (FIX), E2 at the free end (TIP).
std::string LoadTargetBar() {
    return std::string(ModelRoundTrip::kTwoBrickBar) +
           "*ELSET, ELSET=E1\n1\n*ELSET, ELSET=E2\n2\n"
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n200000., 0.3\n*DENSITY\n7.8e-9\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n";
}

// The bar of heat-transfer bricks (copper, k = 400) with the tip face as surfaces: END lists
// face 4 of E2 through the set, ENDS through the element.
std::string CopperBar() {
    std::string bar = LoadTargetBar();
    bar.replace(bar.find("TYPE=C3D8"), 9, "TYPE=DC3D8");
    bar.replace(bar.find("*ELASTIC"), bar.find("*SOLID") - bar.find("*ELASTIC"),
                "*CONDUCTIVITY\n400.\n");
    return bar + "*SURFACE, NAME=END, TYPE=ELEMENT\nE2, S4\n";
}

std::string HeldStaticStep(const std::string& loads) {
    return "*STEP\n*STATIC\n*BOUNDARY\nFIX, 1, 3\n" + loads + "*END STEP\n";
}

std::string HeldHeatStep(const std::string& loads) {
    return "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\nFIX, 11, 11, 100.\n" + loads +
           "*END STEP\n";
}

struct TargetCase {
    const char* name;
    std::string deck;
    // Whether ccx reads the deck itself (it reads neither *SFILM nor *CFILM).
    bool solverReadsDeck;
    // The print that goes into the re-export's step, and the hand values of its last table's
    // first row (empty: no ccx check, the host's loads are compared only).
    const char* print;
    std::vector<double> expected;
    // A text the first host holds (the load on its target).
    const char* held;
};

class LoadTargetsRoundTrip : public ::testing::TestWithParam<TargetCase> {};

// The rows of the last table of a ccx result.
std::vector<double> LastRow(const std::vector<RoundTrip::DatBlock>& blocks) {
    if (blocks.empty() || blocks.back().rows.empty()) {
        return {};
    }
    return blocks.back().rows.front();
}

TEST_P(LoadTargetsRoundTrip, TheLoadActsWhereTheDeckPutIt) {
    const TargetCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    for (const std::string& line : trip.first.status) {
        EXPECT_EQ(line.find("left out"), std::string::npos) << line;
    }
    EXPECT_NE(trip.first.content.find(c.held), std::string::npos) << trip.first.content;
    // The second host holds the loads on the sets the writer made for them.
    EXPECT_NE(trip.second.content.find(c.held), std::string::npos) << trip.second.content;

    if (c.expected.empty()) {
        return;
    }
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    const std::size_t end = exported.rfind("*END STEP");
    ASSERT_NE(end, std::string::npos) << exported;
    exported.insert(end, c.print);
    const auto printed = scratch.Write("printed.inp", exported);
    std::vector<RoundTrip::DatBlock> results;
    if (c.solverReadsDeck) {
        std::string original = c.deck;
        original.insert(original.rfind("*END STEP"), c.print);
        EXPECT_EQ(ModelRoundTrip::SolverDifference(scratch.Write("original.inp", original), printed,
                                                   &results),
                  "");
    } else {
        std::string failure;
        results = RoundTrip::RunCcx(printed, failure);
        ASSERT_EQ(failure, "");
    }
    const std::vector<double> row = LastRow(results);
    ASSERT_EQ(row.size(), c.expected.size());
    for (std::size_t k = 0; k < row.size(); ++k) {
        EXPECT_NEAR(row[k], c.expected[k], 1e-6 * (1.0 + std::abs(c.expected[k])) + 1e-12)
            << "value " << k;
    }
}

const char* const kReactions = "*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n";
const char* const kTipTemperature = "*NODE PRINT, NSET=TIP\nNT\n";

// Hand values:
// - gravity 9810 on E2 alone, away from the held nodes: the reaction is E2's weight,
//   7.8e-9 * 1 * 9810 = 7.6518e-5, upwards;
// - w^2 = 100 on E1 and 400 on E2 about the z axis: element k pulls m w^2 (x, y) integrated
//   over its volume; the share of E1 on its held nodes (the shape functions of the face x = 0
//   times x and y: 1/6 and 1/4 of m) goes straight into the supports, so the reaction is
//   -(3.12e-6 * (1.5, 0.5) + 7.8e-7 * (1/2 - 1/6, 1/2 - 1/4)) = (-4.94e-6, -1.755e-6);
// - a film of h = 50 and sink 20 on the tip face, the end x = 0 at 100: the heat flows through
//   the bar (2 / 400) and the film (1 / 50) in series, 80 / 0.025 = 3200, so the tip is at
//   100 - 3200 * 0.005 = 84;
// - the same supports as model data, a line on a set and lines on its nodes in one block, and
//   the tip pulled 0.01 in a first step and 0.02 in a second (OP=MOD): in the second step the
//   supports take -2000.
const TargetCase kTargetCases[] = {
    {"GravityOnTheFreeHalf",
     LoadTargetBar() + HeldStaticStep("*DLOAD\nE2, GRAV, 9810., 0., 0., -1.\n"),
     true,
     kReactions,
     {0.0, 0.0, 7.6518e-5},
     "type 'componentAcceleration'"},
    {"GravityOnAnElement",
     LoadTargetBar() + HeldStaticStep("*DLOAD\n2, GRAV, 9810., 0., 0., -1.\n"),
     true,
     kReactions,
     {0.0, 0.0, 7.6518e-5},
     "type 'componentAcceleration'"},
    {"CentrifugalLoadsOnTwoSets",
     LoadTargetBar() + HeldStaticStep("*DLOAD\nE1, CENTRIF, 100., 0., 0., 0., 0., 0., 1.\n"
                                      "E2, CENTRIF, 400., 0., 0., 0., 0., 0., 1.\n"),
     true,
     kReactions,
     {-4.94e-6, -1.755e-6, 0.0},
     "angularVel: real=20"},
    {"SurfaceFilmOnASurfaceOfAnElementSet",
     CopperBar() + HeldHeatStep("*SFILM\nEND, F, 20., 50.\n"),
     false,
     kTipTemperature,
     {9.0, 84.0},
     "type 'FreeConvection'"},
    {"NodeFilmsOnASolid",
     CopperBar() + HeldHeatStep("*CFILM\nTIP, 20., 12.5\n"),
     false,
     "",
     {},
     "ConvCoeff: real=12.5"},
    {"SetWideBoundariesOverTwoSteps",
     LoadTargetBar() + "*BOUNDARY\nFIX, 1, 1\n1, 2, 3\n4, 3, 3\n" +
         "*STEP\n*STATIC\n*BOUNDARY\nTIP, 1, 1, 0.01\n*END STEP\n"
         "*STEP\n*STATIC\n*BOUNDARY, OP=MOD\nTIP, 1, 1, 0.02\n*END STEP\n",
     true,
     kReactions,
     {-2000.0, 0.0, 0.0},
     "type 'UserDefinedDisplacementConstraint'"},
};

INSTANTIATE_TEST_SUITE_P(Targets, LoadTargetsRoundTrip, ::testing::ValuesIn(kTargetCases),
                         [](const ::testing::TestParamInfo<TargetCase>& info) {
                             return std::string(info.param.name);
                         });

// A *DLOAD block that gives a face pressure and a gravity together keeps both, as ccx reads it:
// the supports take the pressure of 3 on the unit face of E2 (along x) and E2's weight (along
// z), in the deck and in its re-export, and the import names no line of the block.
TEST(LoadTargetsNamed, AMixedDloadBlockKeepsBothKinds) {
    const std::string loads = "*DLOAD\n2, P4, 3.\nE2, GRAV, 9810., 0., 0., -1.\n";
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", LoadTargetBar() + HeldStaticStep(loads));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    for (const std::string& line : trip.first.status) {
        EXPECT_EQ(line.find("left out"), std::string::npos) << line;
    }
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    exported.insert(exported.rfind("*END STEP"), kReactions);
    const auto printed = scratch.Write("printed.inp", exported);
    const auto original =
        scratch.Write("original.inp", LoadTargetBar() + HeldStaticStep(loads + kReactions));
    std::vector<RoundTrip::DatBlock> results;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(original, printed, &results), "");
    const std::vector<double> row = LastRow(results);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_NEAR(row[0], 3.0, 1e-6);
    EXPECT_NEAR(row[2], 7.6518e-5, 1e-9);
}

// A deck without *STEP whose model data holds the end x = 0 on rollers and pulls the tip 0.01
// (in one *BOUNDARY block, and in two): ccx computes nothing for it (no step, no result), so no
// step is invented to hold the boundaries: each model-data line is named at its line, and the
// host holds no step and no boundary.
TEST(LoadTargetsNamed, TheModelDataOfADeckWithoutStepsIsNamed) {
    for (const std::string& data :
         {std::string("*BOUNDARY\nFIX, 1, 1\n1, 2, 3\n4, 3, 3\nTIP, 1, 1, 0.01\n"),
          std::string("*BOUNDARY\nFIX, 1, 3\n*BOUNDARY\nTIP, 1, 1, 0.01\n")}) {
        SCOPED_TRACE(data);
        const std::string text = LoadTargetBar() + data;
        RoundTrip::Scratch scratch;
        const auto deck = scratch.Write("model.inp", text);
        const RoundTrip::Imported imported = RoundTrip::Import(deck);
        ASSERT_TRUE(imported.done);
        const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
        // Each block is named at its first line.
        for (std::size_t at = text.find("*BOUNDARY\n"); at != std::string::npos;
             at = text.find("*BOUNDARY\n", at + 1)) {
            const int line =
                2 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
            const std::string named = "model.inp, line " + std::to_string(line) + ": ";
            EXPECT_NE(listing.find(named), std::string::npos) << named << "\n" << listing;
        }
        EXPECT_NE(listing.find("lines left out: the deck has no *STEP to place this model data "
                               "in (the solver computes nothing for a deck without steps)"),
                  std::string::npos)
            << listing;
        EXPECT_EQ(imported.content.find("UserDefinedDisplacementConstraint"), std::string::npos)
            << imported.content;
        EXPECT_EQ(imported.content.find("default step"), std::string::npos) << imported.content;
        if (!RoundTrip::HaveCcx()) {
            continue;
        }
        std::string failure;
        EXPECT_TRUE(RoundTrip::RunCcx(deck, failure).empty()) << failure;
    }
}

}  // namespace
