#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Step procedures, output requests and the initial temperature, each in a small deck over a bar
// of two C3D8 bricks: imported, exported and imported again, the two hosts hold the same model,
// and where ccx reads the deck both decks compute the same numbers.

namespace {

const char* const kStepSteel =
    "*MATERIAL, NAME=STEEL\n"
    "*ELASTIC\n210000., 0.3\n"
    "*DENSITY\n7.85E-9\n"
    "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n";

// The deck's lines from the first that starts with `from` up to the next keyword line.
std::string StepBlock(const std::string& deck, const std::string& from) {
    const std::size_t start = deck.find(from);
    if (start == std::string::npos) {
        return std::string();
    }
    const std::size_t end = deck.find("\n*", start + 1);
    return deck.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

struct StepCase {
    const char* label;
    std::string deck;
    // Lines the re-exported deck must hold, each as its procedure block starts.
    std::vector<std::string> blocks;
    // Whether ccx compares the two decks' results.
    bool solved;
};

class StepsRoundTripTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepsRoundTripTest, TheSecondHostHoldsTheFirstHostsModel) {
    const StepCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::filesystem::path deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::UnknownModelWrites(trip.first.unknownWrites),
              std::set<std::string>());
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    for (const std::string& block : c.blocks) {
        const std::string head = block.substr(0, block.find('\n') + 1);
        EXPECT_EQ(StepBlock(exported, head), block) << exported;
    }
    if (c.solved) {
        ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
    }
}

std::string StepModel(const std::string& history) {
    return std::string(ModelRoundTrip::kTwoBrickBar) + kStepSteel + history;
}

// The bar in copper held at 20 at one end and 100 at the other, its elements of the type given.
std::string StepHeatModel(const std::string& type) {
    std::string bar = ModelRoundTrip::kTwoBrickBar;
    bar.replace(bar.find("TYPE=C3D8"), 9, "TYPE=" + type);
    return bar +
           "*MATERIAL, NAME=CU\n*CONDUCTIVITY\n400.\n*SPECIFIC HEAT\n385.\n*DENSITY\n8900.\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=CU\n"
           "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nFIX, 20.\nTIP, 20.\n2, 20.\n3, 20.\n6, 20.\n"
           "7, 20.\n*BOUNDARY\nFIX, 11, 11, 20.\nTIP, 11, 11, 100.\n"
           "*STEP\n*HEAT TRANSFER, STEADY STATE\n"
           "*NODE PRINT, NSET=TIP\nNT, RFL\n*END STEP\n";
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, StepsRoundTripTest,
    ::testing::Values(
        StepCase{"StaticWithIncrements",
                 StepModel("*BOUNDARY\nFIX, 1, 3\n"
                           "*STEP, INC=50\n*STATIC\n0.25, 1.0, 1E-5, 0.5\n"
                           "*CLOAD\nTIP, 1, 100.\n"
                           "*NODE PRINT, NSET=TIP\nU\n*EL PRINT, ELSET=BAR\nS\n*END STEP\n"),
                 {"*STATIC\n 0.25, 1., 1E-05, 0.5\n"},
                 true},
        StepCase{"FrequencyLanczosWithItsDataLine",
                 StepModel("*BOUNDARY\nFIX, 1, 3\n*STEP\n*FREQUENCY\n4, 0., 1.E6\n"
                           "*NODE PRINT, NSET=TIP\nU\n*END STEP\n"),
                 {"*FREQUENCY, EIGENSOLVER=LANCZOS\n"
                  "          4, 0., 1000000.,\n"},
                 true},
        // Three modes: ccx's eigensolver finds at most four in the bar's 24 free degrees of
        // freedom.
        StepCase{"FrequencyModesOnly",
                 StepModel("*BOUNDARY\nFIX, 1, 3\n*STEP\n*FREQUENCY, EIGENSOLVER=LANCZOS\n3\n"
                           "*NODE PRINT, NSET=TIP\nU\n*END STEP\n"),
                 {"*FREQUENCY, EIGENSOLVER=LANCZOS\n          3,\n"},
                 true},
        StepCase{"Buckle",
                 StepModel("*BOUNDARY\nFIX, 1, 3\n"
                           "*STEP\n*BUCKLE\n4\n*CLOAD\nTIP, 1, -100.\n*END STEP\n"),
                 {"*BUCKLE, EIGENSOLVER=SUBSPACE\n          4,\n"},
                 true},
        // A perturbation step's loads are its own: the general step's preload is the base
        // state, never part of the buckling load or of the perturbation.
        StepCase{"BuckleAfterAPreload",
                 StepModel("*BOUNDARY\nFIX, 1, 3\n"
                           "*STEP\n*STATIC\n*CLOAD\nTIP, 1, -10000.\n*END STEP\n"
                           "*STEP\n*BUCKLE\n2\n*CLOAD\nTIP, 2, -100.\n*END STEP\n"),
                 {"*BUCKLE, EIGENSOLVER=SUBSPACE\n          2,\n"},
                 true},
        StepCase{"StaticPerturbationAfterAPreload",
                 StepModel("*BOUNDARY\nFIX, 1, 3\n"
                           "*STEP\n*STATIC\n*CLOAD\nTIP, 1, -1000.\n"
                           "*NODE PRINT, NSET=TIP\nU\n*END STEP\n"
                           "*STEP, PERTURBATION\n*STATIC\n*CLOAD\nTIP, 2, -100.\n"
                           "*NODE PRINT, NSET=TIP\nU\n*END STEP\n"),
                 {},
                 true},
        StepCase{"InitialTemperature",
                 StepModel("*NSET, NSET=BAR_NODES, GENERATE\n1, 12, 1\n"
                           "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nBAR_NODES, 20.\n"
                           "*STEP\n*FREQUENCY\n4\n*END STEP\n"),
                 {"*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL,  20.\n"},
                 true},
        // Without *INITIAL CONDITIONS the model stands at the solver's 0: a modulus over
        // temperature is taken there, in the export as in the deck.
        StepCase{"TemperatureDependentModulusWithoutInitialConditions",
                 std::string(ModelRoundTrip::kTwoBrickBar) +
                     "*MATERIAL, NAME=STEEL\n*ELASTIC\n100000., 0.3, 0.\n200000., 0.3, 100.\n"
                     "*DENSITY\n7.85E-9\n*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
                     "*BOUNDARY\nFIX, 1, 3\n*STEP\n*FREQUENCY\n4\n"
                     "*NODE PRINT, NSET=TIP\nU\n*END STEP\n",
                 {},
                 true},
        StepCase{"HeatTransferSteadyState",
                 StepHeatModel("DC3D8"),
                 {"*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL,  20.\n",
                  "*HEAT TRANSFER, STEADY STATE\n", "*NODE PRINT, NSET=TIP\n NT, RFL\n"},
                 true},
        // A heat-transfer step over structural elements: a model of heat-transfer steps only,
        // its DOF-11 boundaries fixed temperatures.
        StepCase{"HeatTransferOverStructuralElements",
                 StepHeatModel("C3D8"),
                 {"*HEAT TRANSFER, STEADY STATE\n",
                  "*BOUNDARY\n          1,         11,         11,  20.\n"
                  "          4,         11,         11,  20.\n"
                  "          5,         11,         11,  20.\n"
                  "          8,         11,         11,  20.\n"
                  "          9,         11,         11,  100.\n"
                  "         10,         11,         11,  100.\n"
                  "         11,         11,         11,  100.\n"
                  "         12,         11,         11,  100.\n",
                  "*NODE PRINT, NSET=TIP\n NT, RFL\n"},
                 true},
        // An element removed in one step and added back with its strain in the next: the host
        // keeps the removal's reactivation flag, so the export adds the element back as it was.
        StepCase{"ElementRemovedThenAddedWithStrain",
                 StepModel("*BOUNDARY\nFIX, 1, 3\n"
                           "*STEP\n*STATIC\n*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n2\n"
                           "*CLOAD\nTIP, 1, 100.\n*END STEP\n"
                           "*STEP\n*STATIC\n*MODEL CHANGE, TYPE=ELEMENT, ADD=WITH STRAIN\n2\n"
                           "*CLOAD\nTIP, 1, 100.\n*END STEP\n"),
                 {"*MODEL CHANGE, TYPE=ELEMENT, ADD=WITH STRAIN\n         2\n"},
                 false}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.label; });

}  // namespace

namespace {

// The bar held only against rigid motion, at 20 to start and heated to 120 in the step: both
// decks stretch it freely by alpha dT L = 1.2e-5 * 100 * 2 at its far end.
TEST(StepsRoundTripThermalStrain, BothDecksExpandTheBarFreely) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write(
        "model.inp", std::string(ModelRoundTrip::kTwoBrickBar) +
                         "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*EXPANSION\n1.2e-5\n"
                         "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
                         "*NSET, NSET=BAR_NODES, GENERATE\n1, 12, 1\n"
                         "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nBAR_NODES, 20.\n"
                         "*BOUNDARY\n1, 1, 3\n4, 1, 1\n4, 3, 3\n5, 1, 2\n8, 1, 1\n"
                         "*STEP\n*STATIC\n*TEMPERATURE\nBAR_NODES, 120.\n"
                         "*NODE PRINT, NSET=TIP\nU\n*END STEP\n");
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> blocks;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &blocks), "");
    ASSERT_FALSE(blocks.empty());
    ASSERT_EQ(blocks.back().rows.size(), 4u);
    for (const auto& row : blocks.back().rows) {
        EXPECT_NEAR(row.at(1), 1.2e-5 * 100.0 * 2.0, 1e-9) << "node " << row.at(0);
    }
}

}  // namespace

namespace {

// A step whose procedure the import does not read is left out with its loads, named or not: the
// export holds the static step alone, whose numbers are those of the deck's first step (the bar
// stretched by about P L / E A = 400 * 2 / 210000), and the dynamic step's load never turns up
// in a static step of its own. ccx asks for the energy in the first step of a deck whose later
// step integrates in time.
TEST(StepsRoundTripLeftOutStep, TheStepBeforeItComputesAsInTheDeck) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write(
        "model.inp", StepModel("*BOUNDARY\nFIX, 1, 3\n"
                               "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n"
                               "*NODE PRINT, NSET=TIP\nU\n*EL PRINT, ELSET=BAR\nENER\n"
                               "*END STEP\n"
                               "*STEP, NAME=SHAKE, INC=100\n*DYNAMIC\n1.E-5, 1.E-4\n"
                               "*CLOAD\nTIP, 2, 50.\n*NODE PRINT, NSET=TIP\nU\n"
                               "*END STEP\n"));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_EQ(exported.find("*STEP"), exported.rfind("*STEP")) << exported;
    EXPECT_EQ(exported.find("50."), std::string::npos) << exported;
    std::filesystem::path listing = deck;
    listing.replace_extension(".lis");
    EXPECT_NE(ModelRoundTrip::ReadText(listing).find(
                  ", line 38: step 2 has no procedure the import reads"),
              std::string::npos)
        << ModelRoundTrip::ReadText(listing);
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    std::vector<RoundTrip::DatBlock> before = RoundTrip::RunCcx(deck, failure);
    ASSERT_EQ(failure, "");
    const std::vector<RoundTrip::DatBlock> after = RoundTrip::RunCcx(trip.exportedDeck, failure);
    ASSERT_EQ(failure, "");
    ASSERT_EQ(after.size(), 2u);
    ASSERT_GT(before.size(), after.size());
    before.resize(after.size());
    EXPECT_EQ(RoundTrip::ResultDifference(before, after), "");
    ASSERT_EQ(after[0].rows.size(), 4u);
    for (const auto& row : after[0].rows) {
        EXPECT_NEAR(row.at(1), 400.0 * 2.0 / 210000.0, 0.1 * 400.0 * 2.0 / 210000.0)
            << "node " << row.at(0);
    }
}

}  // namespace
