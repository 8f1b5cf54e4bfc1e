#include <gtest/gtest.h>

#include <string>

#include "CcxRun.h"
#include "CouplingHostTest.h"
#include "export/couplings/SurfaceCouplings.h"
#include "export/couplings/SurfaceTies.h"
#include "export/deck/wabDeck.h"

namespace {

using PelmorOrvia::wabDeck;

// CalculiX reads a *COUPLING with *KINEMATIC on a surface and a *TIE between two meshes, as the
// writers write them: brick 2 (nodes 9-16) is tied to brick 1 (nodes 1-8) across x = 1, and its
// far face x = 2 is coupled to the reference node 17, which is pulled. The mesh, surfaces and step
// are written by the test. Parameters ccx does not know are not used here: INFLUENCE RADIUS,
// COUPLING=STRUCTURAL, WEIGHTING METHOD, and the *TIE parameters TYPE, NO THICKNESS, NO ROTATION,
// CONSTRAINT RATIO and TIED NSET.
class CcxSurfaceCouplingsDeckTest : public CouplingHostTest {};

TEST_F(CcxSurfaceCouplingsDeckTest, KinematicCouplingAndTieRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Nodes();
    builder.Region("master", "Surface Region", 1)
        .Region("slave", "Surface Region", 2)
        .Region("far", "Surface Region", 3);
    builder.SimulationObject("pull", "AbaqusCoupling", "", "AbaqusCoupling")
        .SetRef("Surface", EntityKind::Region, "far")
        .Set("Definition", 1)
        .Set("DOF1", 1.0)
        .Set("DOF2", 1.0)
        .Set("DOF3", 1.0)
        .OnNodes({10});
    NodeSetAt(1, {17});
    builder.SimulationObject("glue", "Manual Abaqus Surface Tie", "", "Manual Abaqus Surface Tie")
        .SetRef("Source Region", EntityKind::Region, "master")
        .SetRef("Target Region", EntityKind::Region, "slave")
        .Set("Adjust Option", 1)
        .Set("PositionTolerance", 0.01);
    LoadModel();
    const std::string deck = Written([&](wabDeck& deck) {
        deck.writeText(
            "*HEADING\nsurface couplings\n*NODE\n"
            "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
            "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
            "9, 1., 0., 0.\n10, 2., 0., 0.\n11, 2., 1., 0.\n12, 1., 1., 0.\n"
            "13, 1., 0., 1.\n14, 2., 0., 1.\n15, 2., 1., 1.\n16, 1., 1., 1.\n"
            "17, 2.5, 0.5, 0.5\n"
            "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
            "2, 9, 10, 11, 12, 13, 14, 15, 16\n*NSET, NSET=NALL, GENERATE\n1, 17, 1\n"
            "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
            "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n"
            "*SURFACE, NAME=master, TYPE=ELEMENT\n1, S4\n"
            "*SURFACE, NAME=slave, TYPE=ELEMENT\n2, S6\n"
            "*SURFACE, NAME=far, TYPE=ELEMENT\n2, S4\n");
        EXPECT_EQ(PelmorOrvia::wabSurfaceCouplings(model.get(), deck, &deck.orientationCounter), 0);
        EXPECT_EQ(PelmorOrvia::wabSurfaceTies(model.get(), deck), 0);
        deck.writeText(
            "*BOUNDARY\n1, 1, 3\n4, 1, 3\n5, 1, 3\n8, 1, 3\n17, 2, 3\n17, 1, 1, 0.001\n"
            "*STEP\n*STATIC\n*NODE PRINT, NSET=NALL\nU\n*END STEP\n");
    });
    ASSERT_NE(deck.find("*COUPLING, CONSTRAINT NAME=pull, REF NODE=        17, SURFACE=far\n"
                        "*KINEMATIC\n         1,         3\n"
                        "*TIE, NAME=glue, ADJUST=NO, POSITION TOLERANCE= 0.01\n"
                        " slave,master\n"),
              std::string::npos)
        << deck;
    const std::string output = CcxRun::RunCcx(folder, "piece");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

}  // namespace
