/*
 * Joins literal mesh and step text with equations from the deck writers, runs the result in ccx
 * and searches its output for signs of failure. Each test skips if ccx is missing, sets up the
 * host data, loads the model and writes the deck. Before the run it asserts that an expected
 * *EQUATION block is in the text, since a deck without equations could also run to the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CcxRun.h"
#include "CouplingHostTest.h"
#include "export/couplings/wabConstraintEquation.h"
#include "export/deck/wabDeck.h"
#include "memhost/ConstraintSet.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/Solution.h"

namespace {

using PelmorOrvia::wabDeck;

// CalculiX reads the equations the writers write: two bricks side by side, the second one's
// face glued to the first by mesh-mating equations plus one constraint equation, and the same
// bricks joined by conductors in a heat-transfer step. The bricks and steps are written by the
// test. ccx does not know *KINEMATIC COUPLING, so the rigid links are not run here.
class CcxCouplingsDeckTest : public CouplingHostTest {
  protected:
    // Brick 1 (nodes 1-8) from x = 0 to 1, brick 2 (nodes 9-16) from x = 1 to 2; nodes 9, 12, 13
    // and 16 lie on nodes 2, 3, 6 and 7.
    static std::string Bricks(const char* type, const char* material) {
        // The material text must define a material named STEEL, because the section line refers to
        // that name.
        return std::string("*HEADING\ncouplings\n*NODE\n") +
               "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
               "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
               "9, 1., 0., 0.\n10, 2., 0., 0.\n11, 2., 1., 0.\n12, 1., 1., 0.\n"
               "13, 1., 0., 1.\n14, 2., 0., 1.\n15, 2., 1., 1.\n16, 1., 1., 1.\n" +
               "*ELEMENT, TYPE=" + type + ", ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n" +
               "2, 9, 10, 11, 12, 13, 14, 15, 16\n*NSET, NSET=NALL, GENERATE\n1, 16, 1\n" +
               material + "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n";
    }
    // Finishing is not enough: ccx can pass over an input line it cannot interpret and still end
    // the job, so that message counts as a failure too.
    static bool Clean(const std::string& output) {
        return output.find("Job finished") != std::string::npos &&
               output.find("*ERROR") == std::string::npos &&
               output.find("cannot be inter") == std::string::npos;
    }
};

// The coefficients 1 and -1 state u(dependent) - u(independent) = 0, so both nodes move alike.
Memhost::ConstraintRecord Tie(int dependent, int independent) {
    Memhost::ConstraintRecord record;
    record.dependentNode = dependent;
    record.dependentCoefficient = 1.0;
    record.entries = {{independent, -1.0}};
    return record;
}

TEST_F(CcxCouplingsDeckTest, GluedBricksRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Nodes();
    Memhost::ConstraintSet glue;
    // Each node of brick 2 on the shared face x = 1 is tied to the node of brick 1 at the same
    // place.
    glue.constraints = {Tie(9, 2), Tie(12, 3), Tie(13, 6), Tie(16, 7)};
    builder.MeshMating("Glue", glue);
    builder.SimulationObject("Same y", "Multi Point Constraint", "", "Multi Point Constraint")
        .Set("Dependent Component Number", 2)
        .Set("Dependent Coefficient", 1.0)
        .Set("Unique DOF Values", false)
        .Set("Independent Component Number", 2)
        .Set("Independent Coefficient", -1.0)
        .Distribute({})
        .Location(0, 15, 0, {})
        .Location(0, 14, 0, {});
    // The two locations get different marks, 1 for node 15 and 2 for node 14. The equation
    // expected below starts with node 15, component 2 and coefficient 1.
    auto& locations = builder.Db()->Entity(builder.Current()).distribution->locations;
    locations[0].auxInt1 = 1;
    locations[1].auxInt1 = 2;
    LoadModel();
    PelmorOrvia::LbcManager& lbcs = model->GetActiveSolution()->GetLbcManager();
    // Stops the test here if the object was not taken up, as index 0 is used below.
    ASSERT_EQ(lbcs.NumLbcs(), 1);

    const std::string deck = Written([&](wabDeck& deck) {
        // The nodes come first, then the equations that use them, and the step last, because
        // equations are model data and belong before *STEP.
        deck.writeString(Bricks("C3D8", "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"));
        EXPECT_EQ(deck.writeMeshMatings(), 0);
        PelmorOrvia::wabConstraintEquation(
            PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager>(&lbcs, 0), deck);
        // The face x = 0 is held and the face x = 2 is pulled with 4 times 5. Brick 2 has no
        // support of its own, so the equations alone hold it.
        deck.writeText(
            "*BOUNDARY\n1, 1, 3\n4, 1, 3\n5, 1, 3\n8, 1, 3\n*STEP\n*STATIC\n*CLOAD\n"
            "10, 1, 5.0\n11, 1, 5.0\n14, 1, 5.0\n15, 1, 5.0\n*NODE PRINT, NSET=Nall\nU\n"
            "*END STEP\n");
    });
    ASSERT_NE(deck.find("*EQUATION\n         2\n        15,          2, 1."), std::string::npos)
        << deck;
    const std::string output = CcxRun::RunCcx(folder, "piece");
    EXPECT_TRUE(Clean(output)) << output;
}

TEST_F(CcxCouplingsDeckTest, ConductorsInAHeatTransferStepRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Nodes("Thermal");
    // Pairs the same coincident nodes as the glue above, this time with the node of brick 1 first.
    Collector("Straps", "*EQUATION", 3, {{2, 9}, {3, 12}, {6, 13}, {7, 16}});
    LoadModel();
    const std::string deck = Written([&](wabDeck& deck) {
        deck.writeString(Bricks("DC3D8", "*MATERIAL, NAME=STEEL\n*CONDUCTIVITY\n50.\n"));
        EXPECT_EQ(deck.writeConductors(), 0);
        // One end is kept at 100 and the other at 20, so heat can pass from brick to brick only
        // through the equations.
        deck.writeText(
            "*BOUNDARY\n1, 11, 11, 100.\n4, 11, 11, 100.\n5, 11, 11, 100.\n8, 11, 11, 100.\n"
            "10, 11, 11, 20.\n11, 11, 11, 20.\n14, 11, 11, 20.\n15, 11, 11, 20.\n"
            "*STEP\n*HEAT TRANSFER, STEADY STATE\n1., 1.\n*NODE PRINT, NSET=Nall\nNT\n"
            "*END STEP\n");
    });
    // Degree of freedom 11 is the temperature in CalculiX, so the equation links temperatures and
    // not displacements.
    ASSERT_NE(deck.find("*EQUATION\n         2\n         2,         11,-1."), std::string::npos)
        << deck;
    const std::string output = CcxRun::RunCcx(folder, "piece");
    EXPECT_TRUE(Clean(output)) << output;
}

}  // namespace
