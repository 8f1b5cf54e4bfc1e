#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TwoBrickBar.h"

// Loads, boundary conditions and equations of a deck imported into the stand-in host, exported
// and imported again: the second host holds the same loads and constraints, and ccx computes the
// same displacements and reactions from the original and the re-exported deck.

namespace {

// Two C3D8 bricks along x, side 1, steel; the end x = 0 held.
const std::string kBarMesh = std::string("*HEADING\nbar of two bricks\n") +
                             orvia_test::kTwoBrickBarNodes + orvia_test::kTwoBrickBarElements +
                             R"(*MATERIAL, NAME=STEEL
*ELASTIC
200000., 0.3
*DENSITY
7.8e-9
*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL
*NSET, NSET=FIXED
1, 4, 5, 8
*NSET, NSET=TIP
9, 10, 11, 12
)";

// The loads and constraints of one step, a node print of all nodes' displacements and reactions.
std::string BarDeck(const std::string& model, const std::string& history) {
    return std::string(kBarMesh) + model + "*STEP\n*STATIC\n" + history +
           "*NODE PRINT, NSET=NALL\nU, RF\n*END STEP\n";
}

// The bar of heat-transfer bricks in one steady-state step, a node print of the temperatures.
std::string HeatDeck(const std::string& history, const std::string& model = std::string()) {
    std::string mesh = kBarMesh;
    mesh.replace(mesh.find("C3D8"), 4, "DC3D8");
    mesh.replace(mesh.find("*ELASTIC"), mesh.find("*SOLID") - mesh.find("*ELASTIC"),
                 "*CONDUCTIVITY\n50.\n");
    return mesh + model + "*STEP, NAME=HEAT\n*HEAT TRANSFER, STEADY STATE\n" + history +
           "*NODE PRINT, NSET=NALL\nNT\n*END STEP\n";
}

// An amplitude that halves what names it over the whole step.
const char* const kHalf = "*AMPLITUDE, NAME=HALF\n0., 0.5, 1., 0.5\n";

// The entries of a host description that describe loads and constraints: the LBCs, their target
// sets, the steps that hold them, the simulation objects and regions they refer to. The name of a
// load's time table is left out: the writer names the amplitude of a timed force by its table and
// the component ("RAMP_y"); ccx checks the table's values.
std::string LoadContent(const std::string& content) {
    std::istringstream in(content);
    std::ostringstream kept;
    bool keep = false;
    const std::string field = "field=[field table";
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != ' ') {
            keep = line.rfind("lbc ", 0) == 0 || line.rfind("target set ", 0) == 0 ||
                   line.rfind("step ", 0) == 0 || line.rfind("ssmo ", 0) == 0 ||
                   line.rfind("region ", 0) == 0;
        }
        const std::size_t at = line.find(field);
        if (at != std::string::npos) {
            line.erase(at + field.size(), line.find(']', at) - at - field.size());
        }
        if (keep) {
            kept << line << "\n";
        }
    }
    return kept.str();
}

struct LoadCase {
    const char* name;
    std::string deck;
    // A text each host's load content holds (the kind the deck's keyword became).
    const char* heldType;
};

class LoadsRoundTrip : public ::testing::TestWithParam<LoadCase> {};

// The deck with a node set of all nodes for ccx's node print (the exporter writes its own).
std::string WithAllNodes(const std::string& deck) {
    const std::string marker = "*STEP";
    std::string text = deck;
    text.insert(text.find(marker), "*NSET, NSET=NALL, GENERATE\n1, 12, 1\n");
    return text;
}

TEST_P(LoadsRoundTrip, SameLoadsAndSameResults) {
    const LoadCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(trip.first.done);
    ASSERT_TRUE(trip.exported) << "export answered " << trip.exportAnswer;
    ASSERT_TRUE(trip.second.done);

    const std::string before = LoadContent(trip.first.content);
    EXPECT_NE(before.find(c.heldType), std::string::npos) << before;
    EXPECT_EQ(RoundTrip::ContentDifference(before, LoadContent(trip.second.content)), "");

    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    // ccx reads the original with a node set of all nodes, the export with the writer's own; the
    // deck's node print of every node comes back in the export's step on the writer's NALL.
    const auto original = scratch.Write("original.inp", WithAllNodes(c.deck));
    std::string failure;
    const auto expected = RoundTrip::RunCcx(original, failure);
    ASSERT_EQ(failure, "");
    ASSERT_FALSE(expected.empty());
    const auto resultsOf = [&](const std::filesystem::path& exportedDeck, const char* name) {
        std::ifstream in(exportedDeck);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string exported = text.str();
        EXPECT_NE(exported.find(std::string("*NODE PRINT, NSET=NALL")), std::string::npos);
        std::string ran;
        const auto results = RoundTrip::RunCcx(scratch.Write(name, exported), ran);
        EXPECT_EQ(ran, "") << name;
        return results;
    };
    EXPECT_EQ(RoundTrip::ResultDifference(expected, resultsOf(trip.exportedDeck, "once.inp")), "");
    // The export imported and exported again: its load sets come back as groups, and the loads
    // written beside them must not act twice.
    const RoundTrip::Trip again = RoundTrip::Run(trip.exportedDeck);
    ASSERT_TRUE(again.exported) << "export answered " << again.exportAnswer;
    EXPECT_EQ(RoundTrip::ResultDifference(expected, resultsOf(again.exportedDeck, "twice.inp")),
              "");
}

const LoadCase kLoadCases[] = {
    {"ConcentratedForces",
     BarDeck("", "*BOUNDARY\nFIXED, 1, 3\n*CLOAD\nTIP, 1, 100.\n12, 2, -25.\n10, 3, 40.\n"),
     "type 'ComponentForceField'"},
    {"FixedAndEnforcedBoundaries",
     BarDeck("", "*BOUNDARY\nFIXED, 1, 3\n11, 3, 3, 0.01\n9, 1, 2, -0.002\n"),
     "type 'UserDefinedDisplacementConstraint'"},
    {"FacePressure", BarDeck("", "*BOUNDARY\nFIXED, 1, 3\n*DLOAD\nBAR, P2, 50.\n2, P4, -20.\n"),
     "type '2D3DFaceNormalPressure'"},
    {"GravityAndTimedForce",
     BarDeck("*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n",
             "*BOUNDARY\nFIXED, 1, 3\n*DLOAD\nBAR, GRAV, 9810., 0., 0., -1.\n"
             "*CLOAD, AMPLITUDE=RAMP\n12, 2, -25.\n"),
     "type 'componentAcceleration'"},
    // An amplitude makes the displacement an enforced one per node and DOF, each scaled by its
    // value; ramped to half in the step's one unit of time.
    {"EnforcedBoundaryWithAmplitude",
     BarDeck("*AMPLITUDE, NAME=RAMP\n0., 0., 1., 0.5\n",
             "*BOUNDARY\nFIXED, 1, 3\n*BOUNDARY, AMPLITUDE=RAMP\nTIP, 1, 1, 0.01\n"),
     "type 'MagDirEnforcedDisplacementConstraint'"},
    {"Equation",
     BarDeck("*EQUATION\n2\n10, 2, 1., 12, 2, -1.\n",
             "*BOUNDARY\nFIXED, 1, 3\n*CLOAD\n12, 2, 30.\n"),
     "type 'Multi Point Constraint'"},
    // The solver adds the lines of one block on one node or face: a pre-processor that writes
    // one line per loaded face names each corner node of the tip face twice.
    {"ForcesWrittenFaceByFace",
     BarDeck("",
             "*BOUNDARY\nFIXED, 1, 3\n*CLOAD\n9, 2, -25.\n10, 2, -25.\n10, 2, -25.\n"
             "12, 2, -25.\n12, 2, -25.\n11, 2, -25.\n11, 2, -25.\n9, 2, -25.\n"),
     "type 'ComponentForceField'"},
    {"PressureLinesOnOneFace",
     BarDeck("",
             "*BOUNDARY\nFIXED, 1, 3\n*DLOAD\n2, P4, -20.\n2, P4, -20.\nBAR, P2, 50.\n"
             "1, P2, 50.\n"),
     "type '2D3DFaceNormalPressure'"},
    // Forces apart by less than the attributes' tolerance are three forces.
    {"TinyForces",
     BarDeck("", "*BOUNDARY\nFIXED, 1, 3\n*CLOAD\n9, 1, 1e-8\n10, 1, 5e-8\n11, 1, 9e-8\n"),
     "type 'ComponentForceField'"},
    {"HeatFluxLinesOnOneFace",
     HeatDeck("*BOUNDARY\nFIXED, 11, 11, 20.\n*DFLUX\n2, S4, 10.\n2, S4, 10.\n"),
     "type 'UniformElmFlux'"},
    // Labels in lower and mixed case are the solver's labels: a centrifugal load and gravity,
    // never a face pressure of their magnitude.
    {"BodyLoadLabelsInLowerCase",
     BarDeck("",
             "*BOUNDARY\nFIXED, 1, 3\n*DLOAD\nBAR, centrif, 1.E6, 0., 0., 0., 1., 0., 0.\n"
             "*DLOAD\nBAR, Grav, 9810., 0., 0., -1.\n"),
     "type 'angularAcceleration'"},
    {"FixedTemperatures", HeatDeck("*BOUNDARY\nFIXED, 11, 11, 20.\nTIP, 11, 11, 100.\n"),
     "type 'NodeIDTableFixedTemperature'"},
    // An amplitude over the total time in a deck of one step, where it is the step's time.
    {"TimedForceOverTheTotalTime",
     BarDeck("*AMPLITUDE, NAME=RISE, TIME=TOTAL TIME\n0., 0., 2., 1.\n",
             "*BOUNDARY\nFIXED, 1, 3\n*CLOAD, AMPLITUDE=RISE\nTIP, 1, 100.\n"),
     "type 'ComponentForceField'"},
    // The amplitude of a prescribed temperature and of a film's sink.
    {"FixedTemperatureWithAmplitude",
     HeatDeck("*BOUNDARY\nFIXED, 11, 11, 20.\n*BOUNDARY, AMPLITUDE=HALF\nTIP, 11, 11, 100.\n",
              kHalf),
     "type 'NodeIDTableFixedTemperature'"},
    {"FilmWithAmplitude",
     HeatDeck("*FILM, AMPLITUDE=HALF\n2, F4, 20., 50.\n*BOUNDARY\nFIXED, 11, 11, 100.\n", kHalf),
     "type 'FreeConvection'"},
    // Temperatures tied by equations: a pair, and three terms of other coefficients.
    {"TemperatureEquations",
     HeatDeck("*BOUNDARY\nFIXED, 11, 11, 100.\n*CFLUX\n9, 11, 10.\n11, 11, 20.\n",
              "*EQUATION\n2\n9, 11, 1., 10, 11, -1.\n"
              "3\n11, 11, 1., 12, 11, -0.5, 10, 11, -0.5\n"),
     "type 'Multi Point Constraint'"},
};

INSTANTIATE_TEST_SUITE_P(Families, LoadsRoundTrip, ::testing::ValuesIn(kLoadCases),
                         [](const ::testing::TestParamInfo<LoadCase>& info) {
                             return std::string(info.param.name);
                         });

// Two bricks stacked along z, the upper pressed onto the lower through a surface-to-surface
// contact pair with a linear pressure-overclosure interaction.
const char* const kContactDeck = R"(*HEADING
two blocks in contact
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 1., 1., 0.
4, 0., 1., 0.
5, 0., 0., 1.
6, 1., 0., 1.
7, 1., 1., 1.
8, 0., 1., 1.
11, 0., 0., 1.
12, 1., 0., 1.
13, 1., 1., 1.
14, 0., 1., 1.
15, 0., 0., 2.
16, 1., 0., 2.
17, 1., 1., 2.
18, 0., 1., 2.
*ELEMENT, TYPE=C3D8, ELSET=LOWER
1, 1, 2, 3, 4, 5, 6, 7, 8
*ELEMENT, TYPE=C3D8, ELSET=UPPER
2, 11, 12, 13, 14, 15, 16, 17, 18
*MATERIAL, NAME=STEEL
*ELASTIC
200000., 0.3
*SOLID SECTION, ELSET=LOWER, MATERIAL=STEEL
*SOLID SECTION, ELSET=UPPER, MATERIAL=STEEL
*SURFACE, NAME=TOPS, TYPE=ELEMENT
1, S2
*SURFACE, NAME=BOTS, TYPE=ELEMENT
2, S1
*SURFACE INTERACTION, NAME=SI
*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR
1.e6
*CONTACT PAIR, INTERACTION=SI, TYPE=SURFACE TO SURFACE
BOTS, TOPS
*NSET, NSET=BASE
1, 2, 3, 4
*NSET, NSET=TOP
15, 16, 17, 18
*STEP
*STATIC
*BOUNDARY
BASE, 1, 3
TOP, 1, 2
*CLOAD
TOP, 3, -10.
*NODE PRINT, NSET=TOP
U
*END STEP
)";

// The contact pair and its interaction come back as they were sent, under their own names, and
// ccx computes the same displacements from the deck and from its export.
TEST(LoadsRoundTripContact, SurfaceToSurfacePairWithItsInteraction) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("contact.inp", kContactDeck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(trip.first.done);
    ASSERT_TRUE(trip.exported) << "export answered " << trip.exportAnswer;
    ASSERT_TRUE(trip.second.done);
    const std::string before = LoadContent(trip.first.content);
    EXPECT_NE(before.find("type 'Manual Surface to Surface Contact'"), std::string::npos);
    EXPECT_NE(before.find("'SI_pair1'"), std::string::npos) << before;
    EXPECT_NE(before.find("linear pressure overclosure: real=1000000"), std::string::npos)
        << before;
    // A step without a contact request comes back without one (no contact output is added to
    // what the deck asks for): everything comes back as it was.
    EXPECT_EQ(RoundTrip::ContentDifference(before, LoadContent(trip.second.content)), "");

    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const auto expected = RoundTrip::RunCcx(deck, failure);
    ASSERT_EQ(failure, "");
    auto actual = RoundTrip::RunCcx(trip.exportedDeck, failure);
    ASSERT_EQ(failure, "");
    ASSERT_FALSE(expected.empty());
    // The export's default contact output adds contact tables; the displacements are compared.
    actual.erase(std::remove_if(actual.begin(), actual.end(),
                                [](const RoundTrip::DatBlock& block) {
                                    return block.heading.find("displacements") == std::string::npos;
                                }),
                 actual.end());
    EXPECT_EQ(RoundTrip::ResultDifference(expected, actual), "");
}

// A clearance given to the pair makes it a clearance contact, which the host holds with its
// value and regions: the export writes the clearance again and the second host holds it too.
TEST(LoadsRoundTripContact, AClearanceComesBackWithItsValue) {
    std::string text = kContactDeck;
    text.insert(text.find("*NSET, NSET=BASE"), "*CLEARANCE, SLAVE=BOTS, MASTER=TOPS, VALUE=0.05\n");
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("clearance.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(trip.first.done);
    ASSERT_TRUE(trip.exported) << "export answered " << trip.exportAnswer;
    ASSERT_TRUE(trip.second.done);
    for (const std::string& write : trip.first.unknownWrites) {
        EXPECT_EQ(write.rfind("Manual AbaqusClearanceContact", 0), std::string::npos) << write;
    }
    const std::string before = LoadContent(trip.first.content);
    EXPECT_NE(before.find("type 'Manual AbaqusClearanceContact'"), std::string::npos) << before;
    EXPECT_NE(before.find("value: real=0.05"), std::string::npos) << before;
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*CLEARANCE, SLAVE=BOTS, MASTER=TOPS, VALUE= 0.05\n"),
              std::string::npos)
        << exported;
    EXPECT_NE(LoadContent(trip.second.content).find("value: real=0.05"), std::string::npos);
}

}  // namespace
