#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "LoadFamilyFixture.h"
#include "export/lbc/PreTensionBook.h"
#include "export/lbc/wabLoads.h"
#include "export/pretension/BoltPreTensions.h"

namespace {

using PelmorOrvia::PreTensionBook;
using PelmorOrvia::wabDeck;

constexpr const char* kForce1D = "Abaqus1DBoltPreLoadForce";
constexpr const char* kAdjustment1D = "Abaqus1DBoltPreLoadAdjustment";
constexpr const char* kForce3D = "Abaqus3DBoltPreLoadForce";
constexpr const char* kBoltCard = "*CLOAD/*BOUNDARY/*PRE-TENSION SECTION";

// Two bricks (elements 1 and 2, nodes 1-12), beams 101-104 on nodes 21-28, node 30 to pick and
// node 1000, the highest: generated reference nodes are 1001, 1002 ...
class BoltPreLoadsTest : public LoadFamilyTest {
  protected:
    void Mesh() {
        NewHost();
        HostWithSolution();
        const double corners[12][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                       {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1},
                                       {2, 0, 0}, {2, 1, 0}, {2, 0, 1}, {2, 1, 1}};
        for (int id = 1; id <= 12; ++id) {
            builder.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2]);
        }
        for (int id = 21; id <= 28; ++id) {
            builder.Node(id, 5 + id, 0, id % 2 == 0 ? 10 : 0);
        }
        builder.Node(30, 0, 0, 5).Node(1000, 9, 9, 9);
        builder.MeshCollector("solids", "Solid").ElementCollector("bricks", "C3D8");
        builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8}).Element(2, {2, 9, 10, 3, 6, 11, 12, 7});
        builder.MeshCollector("beams", "Beam").ElementCollector("bolts", "B31");
        builder.Element(101, {21, 22}).Element(102, {23, 24}).Element(103, {25, 26});
        builder.Element(104, {27, 28});
        builder.Region("bolt face", "Surface Region", 1).Region("other face", "Surface Region", 2);
    }

    // A bolt load of the current step; locations as (target set, id, host face).
    Memhost::HostBuilder& Bolt(const std::string& name, const char* type,
                               const std::vector<std::vector<int>>& locations) {
        std::vector<At> at;
        for (const std::vector<int>& l : locations) {
            const int locationType = l[0] == 2 ? 0 : type == std::string(kForce3D) ? 2 : 1;
            at.push_back({locationType, l[1], l[2], {}, l[0]});
        }
        return Load(type, kBoltCard, {}, at, name);
    }

    // The loads of steps 1 to count as the history pass writes them.
    std::string History(int count) {
        if (!model) {
            LoadModel();
        }
        return Fragment([&](wabDeck& deck) {
            for (int number = 1; number <= count; ++number) {
                PelmorOrvia::wabLoads(0, model.get(), StepAt(number), deck, 1, number, false);
            }
        });
    }

    // The pre-tension sections of every step written first, as the history writer does, then
    // the loads of every step.
    std::string SectionsThenLoads(int count) {
        LoadModel();
        return Fragment([&](wabDeck& deck) {
            PreTensionBook& book = deck.book<PreTensionBook>();
            for (int number = 1; number <= count; ++number) {
                StepCursor step = StepAt(number);
                PelmorOrvia::writeStepPreTensions(model.get(), step, number, book, deck);
            }
            for (int number = 1; number <= count; ++number) {
                PelmorOrvia::wabLoads(0, model.get(), StepAt(number), deck, 1, number, false);
            }
        });
    }
};

// Step 1: a 1-D force on two beams, an adjustment of beam 103, a 3-D force on "bolt face".
// Step 2: the force and the 3-D force again (same nodes), an adjustment of the new beam 104;
// the adjustment of 103 is removed. Step 3 has no loads: the CLOAD kind is closed and the
// nodes adjusted in step 2 are zeroed under one heading.
TEST_F(BoltPreLoadsTest, ThreeStepsKeepTheirNodesAndRemoveInactiveAdjustments) {
    Mesh();
    builder.Step("Step 1", kGeneral);
    Bolt("pair", kForce1D, {{1, 101, 0}, {1, 102, 0}}).Set("Force", 1000.0);
    Bolt("tighten B", kAdjustment1D, {{1, 103, 0}}).Set("Adjustment", 0.1);
    Bolt("face", kForce3D, {{1, 1, 1}, {1, 2, 1}}).Set("Force", 500.0);
    builder.SetRef("Source Region", EntityKind::Region, "bolt face");
    builder.Step("Step 2", kGeneral);
    AlsoIn("Step 2", "pair");
    Bolt("tighten A", kAdjustment1D, {{1, 104, 0}}).Set("Adjustment", 0.2);
    AlsoIn("Step 2", "face");
    builder.Step("Step 3", kGeneral);
    EXPECT_EQ(History(3), Golden("lbc/bolt_loads.inp"));
}

// An adjustment of step 1 ends alike in every later step without it: step 2 holds another load,
// step 3 none; both zero the adjusted node under the same heading, and the force of step 2 stays.
TEST_F(BoltPreLoadsTest, AnAdjustmentEndsAlikeInEveryLaterStepWithoutIt) {
    Mesh();
    builder.Step("Step 1", kGeneral);
    Bolt("pair", kForce1D, {{1, 101, 0}, {1, 102, 0}}).Set("Force", 1000.0);
    Bolt("tighten", kAdjustment1D, {{1, 103, 0}}).Set("Adjustment", 0.1);
    builder.Step("Step 2", kGeneral);
    AlsoIn("Step 2", "pair");
    builder.Step("Step 3", kGeneral);
    const std::string text = History(3);
    const std::string removal =
        "**%\n**%Remove tightening adjustment of inactive Bolt Pre-loads in current step\n**%\n"
        "*BOUNDARY, OP=NEW\n      1003, 1, 1, 0.\n";
    const std::size_t step2 = text.find("Number of Loads =          1 in current step");
    const std::size_t step3 = text.find("Number of Loads =          0 in current step");
    ASSERT_NE(step2, std::string::npos) << text;
    ASSERT_NE(step3, std::string::npos) << text;
    EXPECT_NE(text.find(removal, step2), std::string::npos) << text;
    EXPECT_LT(text.find(removal, step2), step3) << text;
    EXPECT_NE(text.find(removal, step3), std::string::npos) << text;
    EXPECT_NE(text.find("*CLOAD, OP=NEW\n      1001, 1, 1000.\n"), std::string::npos) << text;
}

// The loads go on the nodes of the sections the history writer wrote before them, also where
// its count runs ahead of the loads' own (a picked node and repeated bolts use up numbers).
TEST_F(BoltPreLoadsTest, LoadsUseTheNodesOfTheSectionsWritten) {
    Mesh();
    builder.Step("Step 1", kGeneral);
    Bolt("picked", kForce3D, {{1, 2, 2}, {2, 30, 0}}).Set("Force", 1.0);
    builder.SetRef("Source Region", EntityKind::Region, "other face");
    Bolt("face", kForce3D, {{1, 1, 1}}).Set("Force", 2.0);
    builder.SetRef("Source Region", EntityKind::Region, "bolt face");
    Bolt("pair", kForce1D, {{1, 101, 0}, {1, 102, 0}}).Set("Force", 3.0);
    builder.Step("Step 2", kGeneral);
    AlsoIn("Step 2", "pair");
    AlsoIn("Step 2", "face");
    const std::string written = SectionsThenLoads(2);
    std::set<int> sectionNodes;
    const std::regex section("\\*PRE-TENSION SECTION, [^\\n]*NODE= *([0-9]+)");
    for (std::sregex_iterator it(written.begin(), written.end(), section), end; it != end; ++it) {
        sectionNodes.insert(std::stoi((*it)[1]));
    }
    std::set<int> loadedNodes;
    const std::regex load("\\n *([0-9]+), 1, ");
    for (std::sregex_iterator it(written.begin(), written.end(), load), end; it != end; ++it) {
        loadedNodes.insert(std::stoi((*it)[1]));
    }
    EXPECT_EQ(sectionNodes, (std::set<int>{30, 1002, 1003, 1004})) << written;
    EXPECT_EQ(loadedNodes, sectionNodes) << written;
    const std::string step2 = written.substr(written.find("in current step"));
    EXPECT_NE(step2.find("*CLOAD, OP=NEW\n      1003, 1, 3.\n"
                         "      1004, 1, 3.\n"),
              std::string::npos)
        << step2;
    // OP=NEW once in the step: the solvers read it on the keyword's first block only.
    EXPECT_NE(step2.find("*CLOAD\n      1002, 1, 2.\n"), std::string::npos) << step2;
}

// A load that mixes a picked node with new beams leaves the second beam without a node of its
// own: met alone later, it is logged and gives no node, never a read past the node list.
TEST_F(BoltPreLoadsTest, ABeamWithoutANodeOfItsOwnIsLogged) {
    Mesh();
    builder.Step("Step 1", kGeneral);
    Bolt("mixed", kForce1D, {{2, 30, 0}, {1, 101, 0}, {1, 102, 0}}).Set("Force", 7.0);
    builder.Step("Step 2", kGeneral);
    Bolt("second", kForce1D, {{1, 102, 0}}).Set("Force", 8.0);
    const std::string written = History(2);
    EXPECT_NE(written.find("*CLOAD\n        30, 1, 7.\n"), std::string::npos) << written;
    EXPECT_NE(written.find("*CLOAD, OP=NEW\n      1001, 1, 8.\n"), std::string::npos) << written;
    EXPECT_TRUE(
        Logged("      WARNING : Bolt beam element 102 has no reference node of its own. "
               "Skip it."))
        << logged.str();
}

// Locations that all lie outside the subset export (beam 101, picked node 9 of element 2) still
// write the keyword line and get a new node each, above the subset's highest node (8).
TEST_F(BoltPreLoadsTest, ABoltOutsideTheSubsetStillGetsItsNode) {
    Mesh();
    builder.Step("Step 1", kGeneral);
    Bolt("beam", kForce1D, {{1, 101, 0}}).Set("Force", 1.0);
    Bolt("face", kForce3D, {{2, 9, 0}}).Set("Force", 2.0);
    builder.SetRef("Source Region", EntityKind::Region, "bolt face");
    LoadSubset({1});
    const std::string written = History(1);
    EXPECT_NE(written.find("*CLOAD\n         9, 1, 1.\n"), std::string::npos) << written;
    EXPECT_NE(written.find("*CLOAD\n        10, 1, 2.\n"), std::string::npos) << written;
}

}  // namespace
