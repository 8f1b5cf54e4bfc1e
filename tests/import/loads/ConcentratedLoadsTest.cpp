#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadRecordFixture.h"
#include "import/AbaqusImporter.h"
#include "pelmor_api/lbc/LbcManager.h"

namespace {

// Nodes 1-10 (set TEN) global; node 11 in a spherical system (label 3), node 12 in a cylindrical
// one (label 5); nodes 13-15 in rectangular systems 1, 2 and 4.
const std::string kLoadNodes = R"(*HEADING
concentrated loads
*NODE
1, 1., 0., 0.
2, 2., 0., 0.
3, 3., 0., 0.
4, 4., 0., 0.
5, 5., 0., 0.
6, 6., 0., 0.
7, 7., 0., 0.
8, 8., 0., 0.
9, 9., 0., 0.
10, 10., 0., 0.
11, 1., 1., 0.
12, 2., 1., 0.
13, 3., 1., 0.
14, 4., 1., 0.
15, 5., 1., 0.
*NSET, NSET=TEN, GENERATE
1, 10, 1
*NSET, NSET=T1
13
*NSET, NSET=T2
14
*NSET, NSET=T3
11
*NSET, NSET=T4
15
*NSET, NSET=T5
12
*TRANSFORM, NSET=T1
1., 0., 0., 0., 1., 0.
*TRANSFORM, NSET=T2
1., 0., 0., 0., 1., 0.
*TRANSFORM, NSET=T3, TYPE=S
0., 0., 0., 0., 0., 1.
*TRANSFORM, NSET=T4
1., 0., 0., 0., 1., 0.
*TRANSFORM, NSET=T5, TYPE=C
0., 0., 0., 0., 0., 1.
*AMPLITUDE, NAME=RAMP
0., 0., 1., 2.
)";

// Axisymmetric: CAX4 elements; node 3 in a cylindrical system (label 1).
const std::string kAxisymmetricPoints = R"(*HEADING
axisymmetric loads
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 1., 1., 0.
4, 0., 1., 0.
*ELEMENT, TYPE=CAX4, ELSET=RING
1, 1, 2, 3, 4
*NSET, NSET=LOCAL
3
*TRANSFORM, NSET=LOCAL, TYPE=C
0., 0., 0., 0., 0., 1.
*AMPLITUDE, NAME=RAMP
0., 0., 1., 2.
)";

std::string StepWith(const std::string& history) {
    return "*STEP\n*STATIC\n" + history + "*END STEP\n";
}

const std::string kForce = "ComponentForceField | Components";
const std::string kMoment = "ComponentMomentField | Components";

}  // namespace

class ConcentratedLoadsTest : public LoadRecordFixture {};

// Equal values of one block share a record; the magnitude vector is named by the node's system
// (cylindrical, spherical; a rectangular local system stays Cartesian); a missing node is skipped
// and the same values in a second block make a record of their own.
TEST_F(ConcentratedLoadsTest, NodesOfOneBlockShareRecordsByValueAndSystem) {
    LoadNodes(kLoadNodes +
              StepWith("*CLOAD\nTEN, 2, 5.\n11, 2, 5.\n12, 2, 5.\n13, 2, 5.\n99, 2, 5.\n"
                       "*CLOAD\n1, 2, 5.\n"))
        .UploadConcentratedLoads();
    EXPECT_EQ(Records(),
              (std::vector<std::string>{
                  kForce + " | 1 | distributionType=0 CSYSOption=0 CartesianMagnitude=0,5,0 | "
                           "Nodes: 1 2 3 4 5 6 7 8 9 10",
                  kForce + " | 1 | distributionType=0 CSYSOption=3 Local Csys=3 "
                           "SphericalMagnitude=0,5,0 | Nodes: 11",
                  kForce + " | 1 | distributionType=0 CSYSOption=2 Local Csys=5 "
                           "CylindricalMagnitude=0,5,0 | Nodes: 12",
                  kForce + " | 1 | distributionType=0 CSYSOption=1 Local Csys=1 "
                           "CartesianMagnitude=0,5,0 | Nodes: 13",
                  kForce + " | 2 | distributionType=0 CSYSOption=0 CartesianMagnitude=0,5,0 | "
                           "Nodes: 1",
              }));
}

// A block may mix forces and moments: each line keeps its own kind (the block's forces, then its
// moments). A node with a force line and a moment line gets a record of each kind.
TEST_F(ConcentratedLoadsTest, EachLineOfAMixedBlockKeepsItsKind) {
    LoadNodes(kLoadNodes + StepWith("*CLOAD\n1, 4, 2.\n1, 1, 3.\n")).UploadConcentratedLoads();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kForce + " | 1 | distributionType=0 CSYSOption=0 "
                                      "CartesianMagnitude=3,0,0 | Nodes: 1",
                             kMoment + " | 1 | distributionType=0 CSYSOption=0 "
                                       "CartesianMagnitude=2,0,0 | Nodes: 1",
                         }));
}

// The solver adds the lines of one block that load one node: the node gets one record with the
// sums (the same DOF twice, or two DOFs), in every node-by-node form. Values apart by less than
// the attributes' tolerance stay apart.
TEST_F(ConcentratedLoadsTest, LinesOfOneBlockOnOneNodeAddUp) {
    const struct {
        const char* label;
        std::string deck;
        std::vector<std::string> records;
    } cases[] = {
        {"one DOF twice, and once more through a set",
         kLoadNodes + StepWith("*CLOAD\n1, 2, 10.\n1, 2, 10.\n2, 2, 10.\nT1, 2, 2.5\n13, 2, 2.5\n"),
         {kForce + " | 1 | distributionType=0 CSYSOption=0 CartesianMagnitude=0,20,0 | Nodes: 1",
          kForce + " | 1 | distributionType=0 CSYSOption=0 CartesianMagnitude=0,10,0 | Nodes: 2",
          kForce + " | 1 | distributionType=0 CSYSOption=1 Local Csys=1 "
                   "CartesianMagnitude=0,5,0 | Nodes: 13"}},
        {"two DOFs",
         kLoadNodes + StepWith("*CLOAD\n1, 1, 3.\n1, 2, 4.\n"),
         {kForce + " | 1 | distributionType=0 CSYSOption=0 CartesianMagnitude=3,4,0 | Nodes: 1"}},
        {"with an amplitude",
         kLoadNodes + StepWith("*CLOAD, AMPLITUDE=RAMP\n1, 1, 4.\n1, 1, 4.\n2, 1, 4.\n"),
         {kForce + " | 1 | CartesianMagnitude=RAMP*8,0,0 CSYSOption=0 | Nodes: 1",
          kForce + " | 1 | CartesianMagnitude=RAMP*4,0,0 CSYSOption=0 | Nodes: 2"}},
        {"axisymmetric",
         kAxisymmetricPoints + StepWith("*CLOAD\n1, 2, 6.\n1, 2, 6.\n2, 2, 6.\n"),
         {"AxiXYComponentForce | Components | 1 | distributionType=0 CSYSOption=0 Fx=0 Fy=12 "
          "Fz=0 | Nodes: 1",
          "AxiXYComponentForce | Components | 1 | distributionType=0 CSYSOption=0 Fx=0 Fy=6 "
          "Fz=0 | Nodes: 2"}},
        {"values within the tolerance",
         kLoadNodes + StepWith("*CLOAD\n1, 1, 1e-8\n2, 1, 5e-8\n3, 1, 9e-8\n4, 1, 1e-8\n"),
         {kForce + " | 1 | distributionType=0 CSYSOption=0 CartesianMagnitude=1e-08,0,0 | "
                   "Nodes: 1 4",
          kForce + " | 1 | distributionType=0 CSYSOption=0 CartesianMagnitude=5e-08,0,0 | "
                   "Nodes: 2",
          kForce + " | 1 | distributionType=0 CSYSOption=0 CartesianMagnitude=9e-08,0,0 | "
                   "Nodes: 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LoadNodes(c.deck).UploadConcentratedLoads();
        EXPECT_EQ(Records(), c.records);
    }
}

// With an amplitude the block's table ("force_1" to "force_3", rows (a, a, a)) is scaled by the
// node's values, whatever the node's system; no "distributionType".
TEST_F(ConcentratedLoadsTest, AnAmplitudeScalesOneTablePerBlock) {
    LoadNodes(kLoadNodes + StepWith("*CLOAD, AMPLITUDE=RAMP\n1, 1, 4.\n12, 3, 6.\n"))
        .UploadConcentratedLoads();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kForce + " | 1 | CartesianMagnitude=RAMP*4,0,0 CSYSOption=0 | "
                                      "Nodes: 1",
                             kForce + " | 1 | CartesianMagnitude=RAMP*0,0,6 CSYSOption=2 "
                                      "Local Csys=5 | Nodes: 12",
                         }));
    EXPECT_EQ(TableLine("RAMP"), "RAMP (17 -> 65 65 65): 0->0,0,0 1->2,2,2");
}

// Axisymmetric: "AxiXYComponentForce" with "Fx" "Fy" "Fz"; a node with a local displacement
// system gets no record and is listed, wrapped before 256 characters of ids.
TEST_F(ConcentratedLoadsTest, AxisymmetricNodesWithLocalSystemsAreListedNotLoaded) {
    // 70 ids of four characters and a blank ("1000 " .. ): 51 fit a line of 256, 19 go on.
    std::string nodes = "*NODE\n";
    std::string set = "*NSET, NSET=FAR\n";
    for (int id = 1000; id < 1070; ++id) {
        nodes += std::to_string(id) + ", 0., 0., 0.\n";
        set += std::to_string(id) + "\n";
    }
    const std::string deck =
        kAxisymmetricPoints + nodes + set + "*TRANSFORM, NSET=FAR\n1., 0., 0., 0., 1., 0.\n";
    PelmorOrvia::AbaqusImporter& importer =
        LoadNodes(deck + StepWith("*CLOAD\n1, 2, 3.\n3, 2, 3.\nFAR, 2, 3.\n*CLOAD\n2, 6, 1.\n"));
    EXPECT_EQ(importer.GetAnalysisType(), "Axisymmetric Structural");
    importer.UploadConcentratedLoads();
    EXPECT_EQ(Records(),
              (std::vector<std::string>{
                  "AxiXYComponentForce | Components | 1 | distributionType=0 CSYSOption=0 Fx=0 "
                  "Fy=3 Fz=0 | Nodes: 1",
                  kMoment + " | 2 | distributionType=0 CSYSOption=0 Mx=0 My=0 Mz=1 | Nodes: 2",
              }));
    std::string ids = "               3 ";
    for (int id = 1000; id < 1070; ++id) {
        // "3 " takes 2 characters: 50 four-digit ids fit beside it (252), the 51st would pass 256.
        if (id == 1050) {
            ids += "\n               ";
        }
        ids += std::to_string(id) + " ";
    }
    const std::string expected =
        "      WARNING : load applied on the following nodes are not imported. \n" + ids +
        "\n      WARNING : These nodes have nodal displacement coordinate system other than "
        "global. \n";
    const std::string listing = Listing();
    EXPECT_NE(listing.find(expected), std::string::npos) << listing;
}

// Axisymmetric with an amplitude: one table per component that is not 0, shared by the nodes
// of equal components (a node of other components gets tables of its own, never the first
// node's); a node with a local system and a moment (no axisymmetric form with an amplitude) are
// named at their lines and make nothing.
TEST_F(ConcentratedLoadsTest, AxisymmetricAmplitudeMakesTablesPerSetOfComponents) {
    LoadNodes(kAxisymmetricPoints +
              StepWith("*CLOAD, AMPLITUDE=RAMP\n1, 2, 3.\n4, 2, 3.\n2, 1, 4.\n3, 1, 5.\n"
                       "*CLOAD, AMPLITUDE=RAMP\n2, 4, 1.\n"))
        .UploadConcentratedLoads();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "AxiXYComponentForce | Components | 1 | Fy=RAMP_y* | Nodes: 1 4",
                             "AxiXYComponentForce | Components | 1 | Fx=RAMP_x_2* | Nodes: 2",
                         }));
    EXPECT_EQ(TableLine("RAMP_y"), "RAMP_y (17 -> 65): 0->0 1->6");
    EXPECT_EQ(TableLine("RAMP_x_2"), "RAMP_x_2 (17 -> 65): 0->0 1->8");
    EXPECT_EQ(TableLine("RAMP_x"), "RAMP_x: none");
    EXPECT_EQ(TableLine("RAMP_z"), "RAMP_z: none");
    const std::string listing = Listing();
    for (const char* named :
         {"*CLOAD line left out: the node has a local displacement system (*TRANSFORM)",
          "*CLOAD line left out: a moment with an amplitude has no axisymmetric form in the "
          "host"}) {
        EXPECT_NE(listing.find(named), std::string::npos) << named << "\n" << listing;
    }
}

// Node-id tables: one row per unique node with the summed values; one group names its table
// Table(p); several groups (labels ascending) Table(p_label) with their own systems.
TEST_F(ConcentratedLoadsTest, NodeIdTablesSumRepeatedNodesAndGroupBySystem) {
    LoadNodes(kLoadNodes +
              StepWith("*CLOAD\n7, 1, 10.\n7, 2, 20.\n99, 1, 1.\n*CLOAD\n*CLOAD\n1, 1, 1.\n"
                       "*CLOAD\n12, 3, 2.\n1, 3, 1.\n11, 3, 3.\n12, 3, 2.\n"))
        .UploadConcentratedLoadTables();
    const std::string table = "NodeIDTableForce | Node_ID_Table_Force";
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             table + " | 1 | CSYSOption=0 DistributionField=Table(1)* "
                                     "ScalingForce=1 distributionType=17 | Nodes: 7",
                             table + " | 3 | CSYSOption=0 DistributionField=Table(3)* "
                                     "ScalingForce=1 distributionType=17 | Nodes: 1",
                             table + " | 4 | CSYSOption=0 DistributionField=Table(4_0)* "
                                     "ScalingForce=1 distributionType=17 | Nodes: 1",
                             table + " | 4 | CSYSOption=3 Local Csys=3 "
                                     "DistributionField=Table(4_3)* ScalingForce=1 "
                                     "distributionType=17 | Nodes: 11",
                             table + " | 4 | CSYSOption=2 Local Csys=5 "
                                     "DistributionField=Table(4_5)* ScalingForce=1 "
                                     "distributionType=17 | Nodes: 12",
                         }));
    EXPECT_EQ(TableLine("Table(1)"), "Table(1) (0 -> 0 0 0): 7->10,20,0");
    EXPECT_EQ(TableLine("Table(4_5)"), "Table(4_5) (0 -> 0 0 0): 12->0,0,4");
}

// A moment block: "NodeIDTableMoment" without "distributionType", scaled by the amplitude table
// whose "Scaleforce" has the Moment quantity; the table is made even for a block without targets.
TEST_F(ConcentratedLoadsTest, MomentTablesScaleByAMomentAmplitude) {
    LoadNodes(kLoadNodes + StepWith("*CLOAD, AMPLITUDE=RAMP\n2, 5, 1.5\n"))
        .UploadConcentratedLoadTables();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "NodeIDTableMoment | Node_ID_Table_Moment | 1 | CSYSOption=0 "
                             "DistributionField=Table(1)* ScalingMoment=RAMP* | Nodes: 2",
                         }));
    EXPECT_EQ(TableLine("RAMP"), "RAMP (17 -> 11): 0->0 1->2");
    EXPECT_EQ(TableLine("Table(1)"), "Table(1) (0 -> 0 0 0): 2->0,1.5,0");
}

// An axisymmetric deck takes the node-by-node form.
TEST_F(ConcentratedLoadsTest, AxisymmetricTablesGoNodeByNode) {
    LoadNodes(kAxisymmetricPoints + StepWith("*CLOAD\n1, 1, 3.\n")).UploadConcentratedLoadTables();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "AxiXYComponentForce | Components | 1 | distributionType=0 "
                             "CSYSOption=0 Fx=3 Fy=0 Fz=0 | Nodes: 1",
                         }));
}
