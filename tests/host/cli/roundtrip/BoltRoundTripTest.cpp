#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// A bar of three B31 beams clamped at both ends whose middle beam is a bolt: a *PRE-TENSION
// SECTION on it, loaded through its reference node by a force (*CLOAD) or a length adjustment
// (*BOUNDARY). The bolt is the bar's only load, so the ends take a reaction only while the
// section and its load come back; ccx computes the same reactions for the deck and its export.

namespace {

const char* const kBoltBar =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n4, 3., 0., 0.\n"
    "99, 1.5, 0., 0.\n"
    "*ELEMENT, TYPE=B31, ELSET=BAR\n1, 1, 2\n2, 2, 3\n3, 3, 4\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
    "*BEAM SECTION, ELSET=BAR, MATERIAL=STEEL, SECTION=RECT\n0.1, 0.1\n0., 0., 1.\n"
    "*NSET, NSET=ENDS\n1, 4\n*BOUNDARY\nENDS, 1, 6\n"
    "*PRE-TENSION SECTION, ELEMENT=2, NODE=99\n1., 0., 0.\n";

struct BoltLoadCase {
    const char* label;
    const char* load;
    // What the export writes for the bolt.
    const char* written;
};

void PrintTo(const BoltLoadCase& c, std::ostream* out) {
    *out << c.label;
}

class BoltRoundTrip : public ::testing::TestWithParam<BoltLoadCase> {};

TEST_P(BoltRoundTrip, TheEndsTakeTheBoltsLoadInBothDecks) {
    const BoltLoadCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck =
        scratch.Write("bolt.inp", std::string(kBoltBar) + "*STEP\n*STATIC\n" + c.load +
                                      "*NODE PRINT, NSET=ENDS\nRF\n*END STEP\n");
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*PRE-TENSION SECTION, ELEMENT=         2, NODE=        99\n 1., 0., "
                            "0.\n"),
              std::string::npos)
        << exported;
    EXPECT_NE(exported.find(c.written), std::string::npos) << exported;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> blocks;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &blocks), "");
    // Node 1 pulls against the bolt as node 4 does: equal and opposite, and not zero.
    std::vector<double> reactions;
    for (const RoundTrip::DatBlock& block : blocks) {
        for (const std::vector<double>& row : block.rows) {
            reactions.push_back(row.size() > 1 ? row[1] : 0.0);
        }
    }
    ASSERT_EQ(reactions.size(), 2u);
    EXPECT_GT(std::fabs(reactions[0]), 0.1);
    EXPECT_NEAR(reactions[0], -reactions[1], 1e-6 * std::fabs(reactions[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Loads, BoltRoundTrip,
    ::testing::Values(BoltLoadCase{"Force", "*CLOAD\n99, 1, 100.\n",
                                   "*CLOAD\n        99, 1, 100.\n"},
                      BoltLoadCase{"Adjustment", "*BOUNDARY\n99, 1, 1, 0.001\n",
                                   "*BOUNDARY\n        99, 1, 1, 0.001\n"}),
    [](const ::testing::TestParamInfo<BoltLoadCase>& info) { return info.param.label; });

// DOF 1 of the reference node is the bolt's; its other DOFs are the node's own. A *CLOAD in DOF
// 2 pulls nothing in ccx (the ends take no reaction), nor does a *BOUNDARY in DOF 2 (it moves
// the node alone); a line of DOF 1 and 2 is the bolt's length adjustment and the node's own
// displacement. The re-export computes what the deck does: no pre-load invented from DOF 2.
struct BoltDofCase {
    const char* label;
    const char* load;
    // Whether the bolt pulls (the ends take a reaction).
    bool pulls;
};

void PrintTo(const BoltDofCase& c, std::ostream* out) {
    *out << c.label;
}

class BoltDofRoundTrip : public ::testing::TestWithParam<BoltDofCase> {};

TEST_P(BoltDofRoundTrip, OnlyDofOneIsTheBolts) {
    const BoltDofCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write(
        "bolt.inp", std::string(kBoltBar) + "*STEP\n*STATIC\n" + c.load +
                        "*NODE PRINT, NSET=ENDS\nRF\n*NODE PRINT, NSET=NALL\nU\n*END STEP\n");
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "bolt.lis");
    EXPECT_EQ(listing.find("WARNING"), std::string::npos) << listing;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> blocks;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &blocks), "");
    ASSERT_FALSE(blocks.empty());
    ASSERT_FALSE(blocks.front().rows.empty());
    const double reaction = std::fabs(blocks.front().rows.front().at(1));
    EXPECT_EQ(reaction > 0.1, c.pulls) << reaction;
}

INSTANTIATE_TEST_SUITE_P(
    Dofs, BoltDofRoundTrip,
    ::testing::Values(
        BoltDofCase{"ForceInDofTwo", "*CLOAD\n99, 2, 100.\n", false},
        BoltDofCase{"ForceInDofsOneAndThree", "*CLOAD\n99, 1, 100.\n99, 3, 50.\n", true},
        BoltDofCase{"DisplacementInDofTwo", "*BOUNDARY\n99, 2, 2, 0.001\n", false},
        BoltDofCase{"AdjustmentAndDisplacement", "*BOUNDARY\n99, 1, 2, 0.001\n", true}),
    [](const ::testing::TestParamInfo<BoltDofCase>& info) { return info.param.label; });

}  // namespace
