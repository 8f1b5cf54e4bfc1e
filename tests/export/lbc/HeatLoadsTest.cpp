#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadFamilyFixture.h"
#include "ThrownText.h"
#include "export/lbc/LbcWriterStop.h"
#include "export/lbc/LoadFamilies.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace {

using PelmorOrvia::LbcWriterStop;
using PelmorOrvia::writeHeatLoad;

constexpr int kThermalAnalysis = 1;
constexpr int kAxisymmetricThermal = 3;

// A strip of two linear shells along x (nodes 1, 2, 3 at x 0, 1, 2 on y 0; 4, 5, 6 on y 1),
// elements 1 (1-2-5-4) and 2 (2-3-6-5) with the shell property "Plate" (thickness 2, midsurface
// thickness ignored); node 7 used by no element; a brick, element 10 on nodes 11-18. "Ramp" is a
// time table (t 0, 1; a 1, 2).
class HeatLoadsTest : public LoadFamilyTest {
  protected:
    // system: the label the nodes are given in (-1 global, 3 a turned system, 4 a cylindrical
    // one), the points the same.
    void Mesh(int steps = 1, int system = -1) {
        NewHost();
        HostWithSolution("Thermal");
        builder.Csys(3, "Turned", 0, {2, 1, 0}, {0, -1, 0}, {1, 0, 0})
            .Csys(4, "Cylinder", 1, {0, 3, 1}, {1, 0, 0}, {0, 0, 1});
        builder.Physical("Plate", "Shell Property", 1)
            .Set("element thickness", 2.0)
            .Set("ignore midsurface thickness", true);
        for (int i = 0; i < 3; ++i) {
            builder.Node(1 + i, i, 0, 0, system).Node(4 + i, i, 1, 0, system);
        }
        builder.Node(7, 9, 9, 9);
        const double corners[8][3] = {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5},
                                      {0, 0, 6}, {1, 0, 6}, {1, 1, 6}, {0, 1, 6}};
        for (int id = 11; id <= 18; ++id) {
            builder.Node(id, corners[id - 11][0], corners[id - 11][1], corners[id - 11][2]);
        }
        builder.MeshCollector("shells", "Shell Collector")
            .SetRef("Shell Property", EntityKind::Physical, "Plate")
            .ElementCollector("shells", "DS4");
        builder.Element(1, {1, 2, 5, 4}).Element(2, {2, 3, 6, 5});
        builder.MeshCollector("bricks", "Solid").ElementCollector("bricks", "DC3D8");
        builder.Element(10, {11, 12, 13, 14, 15, 16, 17, 18});
        builder.FieldTable("Ramp", {{"t", "Time"}}, {{"a", ""}}, {0, 1, 1, 2});
        AddSteps(steps);
    }
};

TEST_F(HeatLoadsTest, SurfaceFluxLabelsByFamilyAndAnalysis) {
    Mesh(2);
    Load("UniformElmFlux", "*DFLUX", {"HeatFlux"}, {{2, 1, 0, {4}}, {2, 2, 1, {5}}});
    Load("UniformElmSpatialFlux", "*DFLUX", {"HeatFlux"}, {{2, 10, 1, {6}}, {2, 10, 5, {7}}});
    EXPECT_EQ(Written(writeHeatLoad, 2, 0, kThermalAnalysis),
              "*DFLUX, OP=NEW\n"
              "         1, SPOS,  4.\n"
              "         2, SNEG,  5.\n");
    EXPECT_EQ(answer, PelmorOrvia::kLoadCounted);
    // Shell sides in an axisymmetric analysis take no flux: nothing written, not counted (no
    // empty block).
    EXPECT_EQ(Written(writeHeatLoad, 2, 0, kAxisymmetricThermal), "");
    EXPECT_EQ(answer, PelmorOrvia::kLoadNotCounted);
    EXPECT_EQ(Written(writeHeatLoad, 2, 1, kThermalAnalysis),
              "*DFLUX, OP=NEW\n"
              "        10, S2,  6.\n"
              "        10, S6,  7.\n");
}

// The three collinear nodes of the shell edge: 1 and 3 have one neighbour 1 apart, 2 has two
// neighbours 2 apart; thickness 2, flux 5: 5, 10, 5. A single node writes nothing and does not
// count.
TEST_F(HeatLoadsTest, GridFluxSharesTheEdgeAmongItsNodes) {
    Mesh();
    Load("GridFlux", "*CFLUX", {"HeatFlux"}, {{0, 1, 0, {5}}, {0, 2, 0, {99}}, {0, 3, 0, {99}}});
    Load("GridSpatialFlux", "*CFLUX", {"HeatFlux"}, {{0, 2, 0, {5}}});
    EXPECT_EQ(Written(writeHeatLoad, 1, 0),
              "*CFLUX\n"
              "         1, 11,  5.\n"
              "         2, 11,  10.\n"
              "         3, 11,  5.\n");
    EXPECT_EQ(answer, PelmorOrvia::kLoadCounted);
    EXPECT_EQ(Written(writeHeatLoad, 1, 1), "");
    EXPECT_EQ(answer, PelmorOrvia::kLoadNotCounted);
}

// Nodal flux values on a place that is not a node (an element, a face, an edge beside a node)
// write nothing: never the value at the node whose number is the element's id; the load is left
// out (named among the deck's skipped items), not counted.
TEST_F(HeatLoadsTest, NodalFluxValuesOnAnElementFaceOrEdgeWriteNothing) {
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        Mesh();
        Load("GridFlux", "*CFLUX", {"HeatFlux"}, {{0, 3, 0, {5}}, {type, 1, 0, {6}}})
            .Set("distributionType", 0);
        EXPECT_EQ(Written(writeHeatLoad, 1, 0), "");
        EXPECT_EQ(answer, PelmorOrvia::kLoadNotCounted);
    }
    // On nodes alone, each node's own value.
    Mesh();
    Load("GridFlux", "*CFLUX", {"HeatFlux"}, {{0, 1, 0, {5}}, {0, 3, 0, {6}}})
        .Set("distributionType", 0);
    EXPECT_EQ(Written(writeHeatLoad, 1, 0),
              "*CFLUX\n"
              "         1, 11,  5.\n"
              "         3, 11,  6.\n");
    EXPECT_EQ(answer, PelmorOrvia::kLoadCounted);
}

// The shared edge lengths are measured between global points, whatever system the nodes are
// given in.
TEST_F(HeatLoadsTest, GridFluxOfNodesInLocalSystemsSharesTheGlobalEdge) {
    for (int system : {-1, 3, 4}) {
        Mesh(1, system);
        Load("GridFlux", "*CFLUX", {"HeatFlux"},
             {{0, 1, 0, {5}}, {0, 2, 0, {99}}, {0, 3, 0, {99}}});
        LoadModel(2);
        EXPECT_EQ(Written(writeHeatLoad, 1, 0),
                  "*CFLUX\n"
                  "         1, 11,  5.\n"
                  "         2, 11,  10.\n"
                  "         3, 11,  5.\n")
            << "system " << system;
    }
}

// Node 7 belongs to no element: area 0 and a log line naming it, its neighbours unaffected.
// Nodes 1 and 5 share element 1 but lie on a diagonal: both are still neighbours (linear).
TEST_F(HeatLoadsTest, GridFluxNodeOfNoElementGetsAreaZero) {
    Mesh();
    Load("GridFlux", "*CFLUX", {"HeatFlux"}, {{0, 1, 0, {2}}, {0, 7, 0, {2}}, {0, 2, 0, {2}}});
    EXPECT_EQ(Written(writeHeatLoad, 1),
              "*CFLUX\n"
              "         1, 11,  2.\n"
              "         7, 11,  0.\n"
              "         2, 11,  2.\n");
    EXPECT_TRUE(
        Logged("      WARNING : Node 7 of the grid flux belongs to no element; its flux "
               "area is 0."))
        << logged.str();
}

// Quadratic shells: a corner and its midside node pair, two corners of the same element do not.
TEST_F(HeatLoadsTest, GridFluxOnQuadraticShellsPairsCornersWithMidsideNodes) {
    NewHost();
    HostWithSolution("Thermal");
    builder.Physical("Plate", "Shell Property", 1)
        .Set("element thickness", 1.0)
        .Set("ignore midsurface thickness", true);
    // S8R: corners 1 (0,0) 2 (2,0) 3 (2,2) 4 (0,2); midside 5 (1,0) 6 (2,1) 7 (1,2) 8 (0,1).
    const double xy[8][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}};
    for (int id = 1; id <= 8; ++id) {
        builder.Node(id, xy[id - 1][0], xy[id - 1][1], 0);
    }
    builder.MeshCollector("shells", "Shell Collector")
        .SetRef("Shell Property", EntityKind::Physical, "Plate")
        .ElementCollector("shells", "S8R");
    builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
    AddSteps(1);
    Load("GridFlux", "*CFLUX", {"HeatFlux"}, {{0, 1, 0, {1}}, {0, 5, 0, {1}}, {0, 2, 0, {1}}});
    // 1: neighbour 5 (1 apart) -> 0.5; 5: neighbours 1 and 2 (2 apart) -> 1; 2: neighbour 5.
    EXPECT_EQ(Written(writeHeatLoad, 1),
              "*CFLUX\n"
              "         1, 11,  0.5\n"
              "         5, 11,  1.\n"
              "         2, 11,  0.5\n");
}

// Nodes of solid elements carry thickness 1.
TEST_F(HeatLoadsTest, GridFluxOnSolidsHasThicknessOne) {
    Mesh();
    Load("GridFlux", "*CFLUX", {"HeatFlux"}, {{0, 11, 0, {3}}, {0, 12, 0, {3}}});
    EXPECT_EQ(Written(writeHeatLoad, 1),
              "*CFLUX\n"
              "        11, 11,  1.5\n"
              "        12, 11,  1.5\n");
}

TEST_F(HeatLoadsTest, VolumeHeat) {
    Mesh(2);
    Load("VolumeHeatAdditionElements", "*DFLUX", {"QVOL"}, {{1, 10, 0, {8}}, {1, 1, 0, {9}}});
    Load("VolumeHeatAdditionSpatialElements", "*DFLUX", {"QVOL"}, {{0, 1, 0, {8}}});
    Load("VolumeHeatAdditionNodes", "*CFLUX", {"QVOL"}, {{0, 1, 0, {8}}});
    EXPECT_EQ(Written(writeHeatLoad, 2, 0),
              "*DFLUX, OP=NEW\n"
              "        10, BF,  8.\n"
              "         1, BF,  9.\n");
    EXPECT_EQ(Written(writeHeatLoad, 2, 1), "*DFLUX, OP=NEW\n");
    EXPECT_EQ(answer, PelmorOrvia::kLoadCounted);
    EXPECT_TRUE(
        Logged("      WARNING : wrong distribution type for volume heat generation. "
               "Skip it."))
        << logged.str();
    EXPECT_EQ(Written(writeHeatLoad, 2, 2), "");
    EXPECT_EQ(answer, PelmorOrvia::kLoadCounted);
    EXPECT_TRUE(
        Logged("      WARNING : *CFLUX does not apply for volume heat generation. Skip "
               "it."))
        << logged.str();
}

// Host face 1 of a brick is R2; on nodes the label is R and the value is the temperature itself
// even when it depends on time (its amplitude still follows).
TEST_F(HeatLoadsTest, Radiation) {
    Mesh(0);
    builder.Step("Step 1", kGeneral);
    Load("SpaceRadiationElements", "*RADIATE", {"TempAbsolute", "SurfaceEmissivity"},
         {{2, 10, 1, {300, 0.8}}});
    Load("SpaceRadiationNodes", "*RADIATE", {"TempAbsolute", "SurfaceEmissivity"},
         {{3, 1, 0, {290, 0.7}}, {3, 2, 2, {290, 0.7}}});
    builder.Step("Step 2", kGeneral);
    Load("SpaceRadiationElements", "*RADIATE", {"TempAbsolute", "SurfaceEmissivity"},
         {{0, 11, 0, {4, 0.8}}});
    Timed(0, "Ramp");
    EXPECT_EQ(Written(writeHeatLoad, 1, 0),
              "*RADIATE\n"
              "        10, R2,  300., 0.8\n");
    EXPECT_EQ(Written(writeHeatLoad, 2, 0),
              "*RADIATE, AMPLITUDE=Ramp, OP=NEW\n"
              "        11, R,  4., 0.8\n"
              "*AMPLITUDE, Name=Ramp, DEFINITION=TABULAR\n"
              " 0., 1., 1., 2.\n");
    EXPECT_EQ(Written(writeHeatLoad, 1, 1),
              "*RADIATE\n"
              "         1, R2,  290., 0.7\n"
              "         2, R3,  290., 0.7\n");
}

TEST_F(HeatLoadsTest, DistributionsTheWritersCannotTakeStopTheHistory) {
    Mesh();
    Load("UniformElmFlux", "*DFLUX", {"HeatFlux"}, {{0, 1, 0, {4}}});
    Load("SpaceRadiationNodes", "*RADIATE", {"TempAbsolute", "SurfaceEmissivity"},
         {{2, 10, 1, {300, 0.8}}});
    LoadModel();
    const auto stop = [this](int index) {
        return ThrownText<LbcWriterStop>([&] { Written(writeHeatLoad, 1, index); });
    };
    EXPECT_EQ(stop(0), "Distribution for UniElemFlux is neither ON_ELEM nor ON_ELEM_FACE");
    EXPECT_EQ(stop(1), "Distribution for SpaceRadiationNodes is not ON_ELEM_EDGE.");
}

// In a deck imported in BTU the heat values are scaled (flux and volume heat by their own
// quantities); scale factors are not.
TEST_F(HeatLoadsTest, BtuFactorsScaleValuesNotScaleFactors) {
    Mesh(0);
    builder.Step("Step 1", kGeneral);
    Load("UniformElmFlux", "*DFLUX", {"HeatFlux"}, {{2, 10, 0, {1}}});
    Load("VolumeHeatAdditionElements", "*DFLUX", {"QVOL"}, {{1, 10, 0, {1}}});
    builder.Step("Step 2", kGeneral);
    Load("UniformElmFlux", "*DFLUX", {"HeatFlux"}, {{2, 10, 0, {3}}});
    Timed(0, "Ramp");
    LoadModel();
    PelmorOrvia::UnitsConverter& converter = PelmorOrvia::UnitsConverter::Instance();
    converter.SetSourceSystem(6);
    converter.SetTargetSystem(6);
    converter.SetMode(1);
    converter.SetUseBtu(true);
    EXPECT_EQ(Written(writeHeatLoad, 1, 0), "*DFLUX\n        10, S1,  9338.03114719158\n");
    const std::string timed = Written(writeHeatLoad, 2, 0);
    EXPECT_EQ(timed.substr(0, timed.find("*AMPLITUDE,")),
              "*DFLUX, AMPLITUDE=Ramp, OP=NEW\n"
              "        10, S1,  3.\n");
    EXPECT_EQ(Written(writeHeatLoad, 1, 1), "*DFLUX\n        10, BF,  9338.03114719158\n");
}

}  // namespace
