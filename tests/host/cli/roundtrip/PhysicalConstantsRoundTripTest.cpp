#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RadiatingBrick.h"
#include "RoundTrip.h"
#include "SolverClaims.h"

// The model's physical constants come back as the deck gave them: the host holds a deck's
// *PHYSICAL CONSTANTS (in the deck's own units, since the import takes its numbers as given),
// and the export writes those, never the SI values. A one-element radiation deck in SI and the
// same in mm, t, s compute the same in ccx before and after the trip, and the same as each other
// (the SI constants in the mm deck gave 449.93 where the deck computes 300.44).
//
// A deck without a step (its only step left out by the import, named there) is written without
// one, and the export of that model is whole: success, with a note.

namespace physical_constants {

struct Case {
    const char* name;
    double size;
    const char* stefanBoltzmann;
    const char* written;
};

class PhysicalConstants : public ::testing::TestWithParam<Case> {};

TEST_P(PhysicalConstants, ComeBackAsTheDeckGaveThem) {
    const Case& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", RadiatingBrick(c.size, c.stefanBoltzmann));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find(c.written), std::string::npos) << exported;
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    EXPECT_EQ(listing.find("PHYSICAL CONSTANTS is not supported"), std::string::npos) << listing;
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

const Case kCases[] = {
    {"SI", 1.0, "5.669E-08",
     "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN= 5.669E-08\n"},
    {"MillimetreTonneSecond", 1000.0, "5.669E-11",
     "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN= 5.669E-11\n"},
};

INSTANTIATE_TEST_SUITE_P(UnitSystems, PhysicalConstants, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The two decks are one model in two unit systems: their re-exports compute the same
// temperatures.
TEST(PhysicalConstantsAcrossUnits, TheReExportsComputeTheSameTemperatures) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    RoundTrip::Scratch si;
    RoundTrip::Scratch mm;
    const RoundTrip::Trip siTrip =
        RoundTrip::Run(si.Write("model.inp", RadiatingBrick(1.0, "5.669E-08")));
    const RoundTrip::Trip mmTrip =
        RoundTrip::Run(mm.Write("model.inp", RadiatingBrick(1000.0, "5.669E-11")));
    ASSERT_TRUE(ModelRoundTrip::WentThrough(siTrip));
    ASSERT_TRUE(ModelRoundTrip::WentThrough(mmTrip));
    std::string failure;
    const auto siResults = RoundTrip::RunCcx(siTrip.exportedDeck, failure);
    ASSERT_EQ(failure, "");
    const auto mmResults = RoundTrip::RunCcx(mmTrip.exportedDeck, failure);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(RoundTrip::ResultDifference(siResults, mmResults, 1e-4), "");
}

// *PHYSICAL CONSTANTS given again: each constant is the value of the last block that gives it,
// as ccx 2.20 reads the blocks (measured: the three blocks compute what the last computes, and
// a first block's Stefan-Boltzmann constant with a second block's absolute zero what one block
// of both computes). The model holds one value of each: an earlier value another replaces is
// named at its block's line, a constant no later block gives again is held and not named.
struct GivenAgain {
    const char* name;
    const char* blocks;
    // The listing's lines, "" for none.
    std::vector<std::string> named;
    const char* written;
};

class PhysicalConstantsGivenAgain : public ::testing::TestWithParam<GivenAgain> {};

TEST_P(PhysicalConstantsGivenAgain, HoldTheLastValueOfEachAndNameTheOthers) {
    const GivenAgain& c = GetParam();
    RoundTrip::Scratch scratch;
    std::string text = RadiatingBrick(1.0, "5.669E-08");
    const std::string one =
        "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-08\n";
    text.replace(text.find(one), one.size(), c.blocks);
    const auto deck = scratch.Write("model.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    if (c.named.empty()) {
        EXPECT_EQ(listing.find("PHYSICAL CONSTANTS given again"), std::string::npos) << listing;
    }
    for (const std::string& named : c.named) {
        EXPECT_NE(listing.find(named), std::string::npos) << named << "\n" << listing;
    }
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find(c.written), std::string::npos) << exported;
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

const GivenAgain kGivenAgain[] = {
    {"ThreeBlocks",
     "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-08\n"
     "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=1.E-08\n"
     "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=2.E-08\n",
     {"model.inp, line 19: *PHYSICAL CONSTANTS given again: its STEFAN BOLTZMANN is replaced by "
      "the value of the block at line 20",
      "model.inp, line 20: *PHYSICAL CONSTANTS given again: its STEFAN BOLTZMANN is replaced by "
      "the value of the block at line 21"},
     "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN= 2E-08\n"},
    {"EachConstantInABlockOfItsOwn",
     "*PHYSICAL CONSTANTS, STEFAN BOLTZMANN=5.669E-08\n"
     "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15\n",
     {},
     "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN= 5.669E-08\n"},
};

// The sentence about ccx the cases above check (ExpectSolvedAlike: the blocks as given compute
// what the one value held computes).
const solver_claims::Checks kChecked{"ccx reads the blocks (the model holds one value)"};

INSTANTIATE_TEST_SUITE_P(Blocks, PhysicalConstantsGivenAgain, ::testing::ValuesIn(kGivenAgain),
                         [](const auto& info) { return std::string(info.param.name); });

// The deck's only step is left out (a procedure the host does not hold): the export writes no
// step, makes none up, and answers success (nothing of the model it holds is left out), with a
// note in its diagnostics.
TEST(DeckWithoutStep, IsWrittenWholeWithoutAStep) {
    RoundTrip::Scratch scratch;
    std::string text = RadiatingBrick(1.0, "5.669E-08");
    text.replace(text.find("*HEAT TRANSFER, STEADY STATE\n1., 1.\n"),
                 std::string("*HEAT TRANSFER, STEADY STATE\n1., 1.\n").size(), "*VISCO\n1., 1.\n");
    const auto deck = scratch.Write("model.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(trip.first.done);
    std::string status;
    for (const std::string& line : trip.exportStatus) {
        status += line + "\n";
    }
    EXPECT_NE(status.find("Successfully Written"), std::string::npos) << status;
    EXPECT_EQ(status.find("errors"), std::string::npos) << status;
    ASSERT_FALSE(trip.exportedDeck.empty());
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_EQ(exported.find("*STEP"), std::string::npos) << exported;
    EXPECT_NE(exported.find("*PHYSICAL CONSTANTS"), std::string::npos) << exported;
}

}  // namespace physical_constants
