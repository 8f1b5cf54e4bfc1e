#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "export/history/HistoryHostTest.h"
#include "export/lbc/PreTensionBook.h"
#include "export/pretension/BoltPreTensions.h"
#include "export/pretension/abqPreTension.h"
#include "memhost/LbcDistribution.h"

namespace {

using PelmorOrvia::abqPreTension;
using PelmorOrvia::PreTensionBook;
using PelmorOrvia::wabDeck;

constexpr const char* kGeneral = "General Analysis Step";
constexpr const char* kForce1D = "Abaqus1DBoltPreLoadForce";
constexpr const char* kAdjustment1D = "Abaqus1DBoltPreLoadAdjustment";
constexpr const char* kForce3D = "Abaqus3DBoltPreLoadForce";

// Two bricks side by side (1 at x 0..1, 2 at x 1..2, nodes 1 to 12), beams 101 (0,0,0)-(0,0,10),
// 102 and 103 beside it, and node 30 for a picked reference node: generated nodes are 31, 32 ...
// With localSystems the same points are given in a turned system (label 3, odd ids) and a
// cylindrical one (label 4, even ids).
class PreTensionTest : public HistoryHostTest {
  protected:
    void HostWithMesh(bool localSystems = false) {
        HostWithSolution();
        builder.Csys(3, "Turned", 0, {1, 2, 3}, {0, 1, 0}, {-1, 0, 0})
            .Csys(4, "Cylinder", 1, {-2, 1, 0}, {0, 0, 1}, {1, 0, 0});
        const auto system = [localSystems](int id) { return !localSystems ? -1 : 3 + id % 2; };
        const double corners[12][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                       {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1},
                                       {2, 0, 0}, {2, 1, 0}, {2, 0, 1}, {2, 1, 1}};
        for (int id = 1; id <= 12; ++id) {
            builder.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2],
                         system(id));
        }
        const std::vector<std::pair<int, std::array<double, 3>>> others = {
            {21, {0, 0, 0}}, {22, {0, 0, 10}}, {23, {5, 0, 0}}, {24, {5, 2, 0}},
            {25, {7, 0, 0}}, {26, {7, 0, 4}},  {30, {0, 0, 5}}};
        for (const auto& [id, at] : others) {
            builder.Node(id, at[0], at[1], at[2], system(id));
        }
        builder.MeshCollector("solids", "Solid").ElementCollector("bricks", "C3D8");
        builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8}).Element(2, {2, 9, 10, 3, 6, 11, 12, 7});
        builder.MeshCollector("beams", "Beam").ElementCollector("bolts", "B31");
        builder.Element(101, {21, 22}).Element(102, {23, 24}).Element(103, {25, 26});
        builder.Region("bolt face", "Surface Region", 1).Region("other face", "Surface Region", 2);
    }

    // A bolt load of the current step; locations as (target set, id, host face).
    void Bolt(const std::string& name, const char* neutralName,
              const std::vector<std::vector<int>>& locations) {
        builder.Load(name, neutralName, "", neutralName).Distribute({});
        for (const std::vector<int>& location : locations) {
            const bool faces = neutralName == std::string(kForce3D);
            builder.Location(location[0] != 1 ? 0 : faces ? 2 : 1, location[1], location[2], {});
            builder.Db()->Entity(builder.Current()).distribution->locations.back().auxInt1 =
                location[0];
        }
    }

    // The pre-tension sections of every step, one book for all, as the history writer has them
    // written.
    std::string Sections() {
        return Written([this](wabDeck& deck) {
            PreTensionBook book;
            for (int j = 0; j < Steps().NumSteps(); ++j) {
                StepProxy step(&Steps(), j);
                EXPECT_EQ(PelmorOrvia::writeStepPreTensions(model.get(), step, j + 1, book, deck),
                          0);
            }
        });
    }

    int Count(const std::string& text) const {
        const std::string all = logged.str();
        int count = 0;
        for (std::size_t at = all.find(text); at != std::string::npos;
             at = all.find(text, at + 1)) {
            ++count;
        }
        return count;
    }
};

// One-dimensional bolts over two beams (generated nodes at the midpoints, normal first node
// minus second), an adjustment with a picked node and a local axis written as given, and a
// three-dimensional bolt on two faces that share a node (the mean of the distinct nodes, no
// normal line).
TEST_F(PreTensionTest, SectionsOfEveryKind) {
    HostWithMesh();
    builder.Step("Tighten", kGeneral);
    Bolt("pair", kForce1D, {{1, 101, 0}, {1, 102, 0}});
    builder.Set("Force", 1000.0);
    Bolt("adjust", kAdjustment1D, {{1, 103, 0}, {2, 30, 0}});
    builder.Set("Adjustment", 0.1).Set("CSYSOption", 5).SetVector("Local Axis", {1.0, 2.0, 3.0});
    Bolt("faces", kForce3D, {{1, 1, 1}, {1, 2, 2}});
    builder.SetRef("Source Region", Memhost::EntityKind::Region, "bolt face");
    LoadModel();
    EXPECT_EQ(Sections(), Golden("pretension/sections.inp"));
}

// Nodes given in a turned and in a cylindrical system: the generated nodes, the beam normals
// and the mean face position are those of the same bolts over global nodes.
TEST_F(PreTensionTest, NodesInLocalSystemsGiveTheSameSections) {
    std::string sections[2];
    for (bool local : {false, true}) {
        NewHost();
        HostWithMesh(local);
        builder.Step("Tighten", kGeneral);
        Bolt("pair", kForce1D, {{1, 101, 0}, {1, 102, 0}});
        builder.Set("Force", 1000.0);
        Bolt("faces", kForce3D, {{1, 1, 1}, {1, 2, 2}});
        builder.SetRef("Source Region", Memhost::EntityKind::Region, "bolt face");
        LoadModel(2);
        sections[local ? 1 : 0] = Sections();
    }
    EXPECT_EQ(sections[1], sections[0]);
    EXPECT_NE(sections[0].find("*NODE\n        31, 0., 0., 5.\n"), std::string::npos)
        << sections[0];
    EXPECT_NE(sections[0].find("NODE=        31\n 0., 0.,-1.\n"), std::string::npos) << sections[0];
}

// Bolts that clash with earlier ones, across steps: a picked node given to a second beam, a
// surface used again with another node, a picked node used again by another surface.
TEST_F(PreTensionTest, ClashingSectionsAreSkipped) {
    HostWithMesh();
    builder.Step("One", kGeneral);
    Bolt("three beams", kForce1D, {{1, 101, 0}, {2, 30, 0}, {1, 102, 0}, {1, 103, 0}});
    Bolt("face", kForce3D, {{1, 1, 1}});
    builder.SetRef("Source Region", Memhost::EntityKind::Region, "bolt face");
    builder.Step("Two", kGeneral);
    Bolt("same face", kForce3D, {{1, 2, 1}});
    builder.SetRef("Source Region", Memhost::EntityKind::Region, "bolt face");
    Bolt("picked again", kForce3D, {{1, 2, 1}, {2, 30, 0}});
    builder.SetRef("Source Region", Memhost::EntityKind::Region, "other face");
    Bolt("beam again", kForce1D, {{1, 101, 0}});
    LoadModel();
    const std::string written = Sections();
    // Written: beam 101 on node 30 (bolt 1), the face with node 30 + 4 = 34 (bolt 4).
    EXPECT_EQ(written,
              "**% Define pre-tension section\n"
              "*PRE-TENSION SECTION, ELEMENT=       101, NODE=        30\n"
              " 0., 0.,-1.\n"
              "**% Define pre-tension node\n*NODE\n"
              "        34, 0.5, 0.5, 1.\n"
              "**% Define pre-tension section\n"
              "*PRE-TENSION SECTION, SURFACE=bolt face, NODE=        34\n");
    EXPECT_EQ(Count("      WARNING: Multiple beam elements in the same bolt definition can't "
                    "share the same user-defined reference node."),
              2);
    EXPECT_EQ(Count("      ......Skipping Abaqus 1D bolt pretension section."), 2);
    EXPECT_EQ(Count("      WARNING: The same bolt sections have different reference node."), 1);
    EXPECT_EQ(Count("      WARNING: Different bolt sections have the same reference node."), 1);
    EXPECT_EQ(Count("      It is recommanded that you do not pick reference node if you have "
                    "multiple beam elements in one bolt definition."),
              3);
    EXPECT_EQ(Count("      ......Skipping Abaqus 3D bolt pretension section."), 2);
}

// The record alone: a picked node writes no node block; a three-dimensional section without
// faces stands at the origin; a beam of other than two nodes writes no normal line.
TEST_F(PreTensionTest, RecordEdges) {
    HostWithMesh();
    LoadModel();
    const auto written = [this](abqPreTension& record) {
        return Written([&record](wabDeck& deck) { EXPECT_EQ(record.wabFormat(deck), 0); });
    };
    abqPreTension picked(model.get());
    picked.userNode = true;
    picked.referenceNode = 30;
    picked.element = 102;
    EXPECT_EQ(written(picked),
              "**% Define pre-tension section\n"
              "*PRE-TENSION SECTION, ELEMENT=       102, NODE=        30\n"
              " 0.,-1., 0.\n");

    abqPreTension empty(model.get());
    empty.kind = abqPreTension::kForce3D;
    empty.referenceNode = 40;
    empty.surfaceName = "a,b\n*x";
    EXPECT_EQ(written(empty),
              "**% Define pre-tension node\n*NODE\n"
              "        40, 0., 0., 0.\n"
              "**% Define pre-tension section\n"
              "*PRE-TENSION SECTION, SURFACE=a_b_*x, NODE=        40\n");

    double d[3] = {7, 7, 7};
    EXPECT_EQ(picked.elementDirection(1, d[0], d[1], d[2]), 1);
    EXPECT_EQ(d[0], 7.0);
}

}  // namespace
