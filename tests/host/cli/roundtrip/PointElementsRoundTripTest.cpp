#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Masses and springs imported, exported and imported again: the collectors keep their mass and
// spring properties, the two hosts agree and ccx moves the node as F / k says in both decks;
// and an element set holding elements the import leaves out still comes back as a group.

namespace {

// A node on a spring of 1000 along x, a mass of 0.001 on it, pushed by 10 and pulled by its
// weight in 9810 along x: it moves (10 + 9.81) / 1000.
std::string Oscillator(const std::string& spring) {
    // The mass first, as the writer orders them, so the second host numbers the properties alike.
    return "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*NSET, NSET=N1\n1\n"
           "*ELEMENT, TYPE=MASS, ELSET=M\n10, 1\n*MASS, ELSET=M\n0.001\n" +
           spring +
           "*BOUNDARY\n1, 2, 3\n2, 1, 3\n"
           "*STEP\n*STATIC\n*CLOAD\n1, 1, 10.\n*DLOAD\nM, GRAV, 9810., 1., 0., 0.\n"
           "*NODE PRINT, NSET=N1\nU\n*END STEP\n";
}

struct PointCase {
    const char* label;
    std::string deck;
    // The property block the export writes.
    const char* written;
};

class PointElementsRoundTrip : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointElementsRoundTrip, PropertiesComeBackAndTheNodeMovesAsTheSpringSays) {
    const PointCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("point.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*MASS, ELSET=M\n  0.001,\n"), std::string::npos) << exported;
    EXPECT_NE(exported.find(c.written), std::string::npos) << exported;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> blocks;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &blocks), "");
    ASSERT_FALSE(blocks.empty());
    ASSERT_FALSE(blocks.back().rows.empty());
    EXPECT_NEAR(blocks.back().rows.front().at(1), (10.0 + 0.001 * 9810.0) / 1000.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Springs, PointElementsRoundTrip,
    ::testing::Values(
        PointCase{"GroundSpring",
                  Oscillator("*ELEMENT, TYPE=SPRING1, ELSET=SPR\n1, 1\n*SPRING, ELSET=SPR\n1\n"
                             "1000.\n"),
                  "*ELEMENT, TYPE=SPRING1, ELSET=SPR\n"},
        PointCase{"SpringBetweenNodes",
                  Oscillator("*ELEMENT, TYPE=SPRING2, ELSET=SPR\n1, 1, 2\n"
                             "*SPRING, ELSET=SPR\n1, 1\n1000.\n"),
                  "*ELEMENT, TYPE=SPRING2, ELSET=SPR\n"}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.label; });

// A *MASS on a set of several mass elements gives each element that mass: the export writes it
// as the deck gave it, not times the set's element count. Two masses of 0.001 on ground springs
// of 1000, pulled by their weight in 9810 along x, move 0.00981 each in both decks.
TEST(PointElementsRoundTripMasses, AMassOnASetIsEachElementsMass) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write(
        "masses.inp",
        "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*NSET, NSET=N\n1, 2\n"
        "*ELEMENT, TYPE=MASS, ELSET=M\n10, 1\n11, 2\n*MASS, ELSET=M\n0.001\n"
        "*ELEMENT, TYPE=SPRING1, ELSET=SPR\n1, 1\n2, 2\n*SPRING, ELSET=SPR\n1\n1000.\n"
        "*BOUNDARY\n1, 2, 3\n2, 2, 3\n"
        "*STEP\n*STATIC\n*DLOAD\nM, GRAV, 9810., 1., 0., 0.\n"
        "*NODE PRINT, NSET=N\nU\n*END STEP\n");
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*MASS, ELSET=M\n  0.001,\n"), std::string::npos) << exported;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> blocks;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &blocks), "");
    ASSERT_FALSE(blocks.empty());
    ASSERT_EQ(blocks.back().rows.size(), 2u);
    for (const std::vector<double>& row : blocks.back().rows) {
        EXPECT_NEAR(row.at(1), 0.001 * 9810.0 / 1000.0, 1e-9);
    }
}

// An element type the import does not read (SPRINGA) in a set with elements it reads: the import
// is done, the set comes back without the elements left out (in both hosts), and the listing
// says so.
TEST(PointElementsRoundTripSets, ASetKeepsTheElementsTheImportReads) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write(
        "point.inp",
        Oscillator("*ELEMENT, TYPE=SPRING1, ELSET=SPR\n1, 1\n*SPRING, ELSET=SPR\n1\n1000.\n"
                   "*ELEMENT, TYPE=SPRINGA, ELSET=ALL\n3, 1, 2\n*SPRING, ELSET=ALL\n\n5.\n"
                   "*ELSET, ELSET=ALL\n1, 10\n"));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(trip.first.done) << ::testing::PrintToString(trip.first.status);
    const std::string group = "group 'ALL' type 'Group' owner [fem#0 '']\n  ints elements = 1 10\n";
    EXPECT_NE(trip.first.content.find(group), std::string::npos) << trip.first.content;
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "point.lis");
    EXPECT_NE(listing.find("total 1 element set members have been left out with their elements"),
              std::string::npos)
        << listing;
    ASSERT_TRUE(trip.exported) << ::testing::PrintToString(trip.exportStatus);
    ASSERT_TRUE(trip.second.done) << ::testing::PrintToString(trip.second.status);
    EXPECT_NE(trip.second.content.find(group), std::string::npos) << trip.second.content;
}

}  // namespace
