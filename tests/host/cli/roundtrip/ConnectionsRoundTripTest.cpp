#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Moments, centrifugal loads, ties and couplings, each in a small deck: imported, exported and
// imported again, the second host holds the same model and the same kind of load or
// connection, and ccx computes the same displacements from the deck and from its export.

namespace {

// A strip of two S8R shells held at one end.
const std::string kShellStrip = std::string(ModelRoundTrip::kTwoShellStrip) +
                                "*MATERIAL, NAME=AL\n*ELASTIC\n70000., 0.3\n"
                                "*SHELL SECTION, ELSET=PLATE, MATERIAL=AL\n1.\n"
                                "*BOUNDARY\nFIX, 1, 6\n";

// The two-brick bar in steel held at x = 0.
std::string SteelBar(const std::string& model) {
    return std::string(ModelRoundTrip::kTwoBrickBar) +
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.8E-9\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n" +
           model + "*BOUNDARY\nFIX, 1, 3\n";
}

// One static step with the loads, a node print of the nodes.
std::string StaticStep(const std::string& loads, const char* printed = "TIP") {
    return "*STEP\n*STATIC\n" + loads + "*NODE PRINT, NSET=" + printed + "\nU\n*END STEP\n";
}

// The bar's far end tied to a reference node 100 beyond it.
std::string CoupledBar(const char* kind) {
    return SteelBar(std::string("*NODE\n100, 2.5, 0.5, 0.5\n") +
                    "*SURFACE, NAME=ENDFACE, TYPE=ELEMENT\n2, S4\n"
                    "*COUPLING, REF NODE=100, SURFACE=ENDFACE, CONSTRAINT NAME=C1\n" +
                    kind + "\n1, 3\n") +
           StaticStep("*CLOAD\n100, 1, 100.\n100, 2, 10.\n");
}

// Two bricks stacked along z, the upper glued to the lower and pressed down.
const char* const kTiedBlocks =
    "*NODE\n"
    "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "11, 0., 0., 1.\n12, 1., 0., 1.\n13, 1., 1., 1.\n14, 0., 1., 1.\n"
    "15, 0., 0., 2.\n16, 1., 0., 2.\n17, 1., 1., 2.\n18, 0., 1., 2.\n"
    "*ELEMENT, TYPE=C3D8, ELSET=LOWER\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*ELEMENT, TYPE=C3D8, ELSET=UPPER\n2, 11, 12, 13, 14, 15, 16, 17, 18\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n200000., 0.3\n"
    "*SOLID SECTION, ELSET=LOWER, MATERIAL=STEEL\n*SOLID SECTION, ELSET=UPPER, MATERIAL=STEEL\n"
    "*SURFACE, NAME=TOPS, TYPE=ELEMENT\n1, S2\n"
    "*SURFACE, NAME=BOTS, TYPE=ELEMENT\n2, S1\n"
    "*TIE, NAME=GLUE\nBOTS, TOPS\n"
    "*NSET, NSET=BASE\n1, 2, 3, 4\n*NSET, NSET=TOP\n15, 16, 17, 18\n"
    "*BOUNDARY\nBASE, 1, 3\n"
    "*STEP\n*STATIC\n*CLOAD\nTOP, 3, -10.\nTOP, 1, 2.\n*NODE PRINT, NSET=TOP\nU\n*END STEP\n";

// The tied blocks with the tie limited to the upper block's bottom nodes.
std::string TiedOnNodes() {
    std::string deck = kTiedBlocks;
    const std::string tie = "*TIE, NAME=GLUE\n";
    deck.replace(deck.find(tie), tie.size(),
                 "*NSET, NSET=NSET_GLUE\n11, 12, 13, 14\n*TIE, NAME=GLUE, TIED NSET=NSET_GLUE\n");
    return deck;
}

struct ConnectionCase {
    const char* label;
    std::string deck;
    const char* held;  // a text both hosts' content holds: the kind the deck's keyword became
    // The host's settings: "CAE_DefaultLBCFieldImport" imports forces as node-id tables.
    RoundTrip::CustomerDefaults defaults = {};
};

class ConnectionsRoundTrip : public ::testing::TestWithParam<ConnectionCase> {};

TEST_P(ConnectionsRoundTrip, ComesBackAndComputesAsItWent) {
    const ConnectionCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck, c.defaults);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_NE(trip.first.content.find(c.held), std::string::npos) << trip.first.content;
    EXPECT_NE(trip.second.content.find(c.held), std::string::npos) << trip.second.content;
    // The importer's DOF slots of a fixed constraint, which the host holds fixed in all six, are
    // no slots of its table.
    std::set<std::string> unknown;
    for (const std::string& write : trip.first.unknownWrites) {
        if (write.rfind("fixedConstraint: ", 0) != 0) {
            unknown.insert(write);
        }
    }
    EXPECT_EQ(unknown, std::set<std::string>());
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

// A point mass on the bar's tip and a grounded spring under it: their collectors keep the
// references to their properties, so the export writes the mass and the spring again.
TEST(ConnectionsRoundTripCollectors, MassAndSpringKeepTheirProperties) {
    RoundTrip::Scratch scratch;
    const auto deck =
        scratch.Write("model.inp", SteelBar("*ELEMENT, TYPE=MASS, ELSET=TIPMASS\n100, 12\n"
                                            "*MASS, ELSET=TIPMASS\n0.5\n"
                                            "*ELEMENT, TYPE=SPRING1, ELSET=GROUND\n101, 11\n"
                                            "*SPRING, ELSET=GROUND\n3\n1000.\n") +
                                       StaticStep("*CLOAD\n12, 3, -10.\n"));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*MASS"), std::string::npos) << exported;
    EXPECT_NE(exported.find("0.5"), std::string::npos) << exported;
    EXPECT_NE(exported.find("*SPRING"), std::string::npos) << exported;
    EXPECT_NE(exported.find("1000."), std::string::npos) << exported;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ConnectionsRoundTrip,
    ::testing::Values(
        ConnectionCase{"MomentsOnShells",
                       kShellStrip + StaticStep("*CLOAD\nTIP, 4, 10.\n6, 5, -3.\n3, 6, 2.\n"),
                       "type 'ComponentMomentField'"},
        // Forces and moments in blocks of their own, and in one block: each line keeps its kind
        // (a moment in a block that begins with a force stays a moment).
        ConnectionCase{"ForcesAndMomentsOnShells",
                       kShellStrip + StaticStep("*CLOAD\nTIP, 3, 1.\n*CLOAD\n11, 4, 5.\n"),
                       "type 'ComponentMomentField'"},
        ConnectionCase{"ForcesAndMomentsInOneBlock",
                       kShellStrip + StaticStep("*CLOAD\nTIP, 3, 1.\n11, 4, 5.\n6, 5, -3.\n"),
                       "type 'ComponentMomentField'"},
        ConnectionCase{"ForcesAndMomentsInOneBlockAsTables",
                       kShellStrip + StaticStep("*CLOAD\nTIP, 3, 1.\n11, 4, 5.\n6, 5, -3.\n"),
                       "type 'NodeIDTableMoment'",
                       {{"CAE_DefaultLBCFieldImport", true}}},
        ConnectionCase{"ForceTable",
                       SteelBar("") + StaticStep("*CLOAD\nTIP, 1, 100.\n12, 2, -25.\n10, 3, 40.\n"),
                       "type 'NodeIDTableForce'",
                       {{"CAE_DefaultLBCFieldImport", true}}},
        ConnectionCase{
            "MomentTable",
            kShellStrip + StaticStep("*CLOAD\nTIP, 4, 10.\n*CLOAD\n6, 5, -3.\n3, 6, 2.\n"),
            "type 'NodeIDTableMoment'",
            {{"CAE_DefaultLBCFieldImport", true}}},
        ConnectionCase{"Centrifugal",
                       SteelBar("") + StaticStep("*DLOAD\nBAR, CENTRIF, 1.E6, 0., 0., 0., 0., "
                                                 "0., 1.\n"),
                       "type 'angularAcceleration'"},
        ConnectionCase{"KinematicCoupling", CoupledBar("*KINEMATIC"), "type 'AbaqusCoupling'"},
        ConnectionCase{"DistributingCoupling", CoupledBar("*DISTRIBUTING"),
                       "type 'AbaqusCoupling'"},
        ConnectionCase{"SurfaceTie", kTiedBlocks, "Surface Tie'"},
        // A tie on a tied node set keeps its surfaces under the unspaced region names; the
        // host holds them, so the tie is written again.
        ConnectionCase{"SurfaceTieOnTiedNodes", TiedOnNodes(), "type 'Abaqus Surface Tie'"}),
    [](const ::testing::TestParamInfo<ConnectionCase>& info) { return info.param.label; });

}  // namespace
