#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "LbcDeckFixture.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/wabLoads.h"

namespace {

using PelmorOrvia::DistributedLbc;
using PelmorOrvia::LoadStep;
using PelmorOrvia::LoadWriters;
using PelmorOrvia::wabDeck;

// Stands in for the force writer: the keyword line with the amplitude "A5", one data line.
PelmorOrvia::LoadCount ForceOnNode2(const LoadStep& step, int, LbcDeckTest::LbcCursor load,
                                    DistributedLbc) {
    PelmorOrvia::writeLoadKeywordLine(step, load.GetCard(), "A5");
    step.deck.writeText("2, 1, 5.0\n");
    return PelmorOrvia::kLoadCounted;
}

// CalculiX reads what the loads writer frame writes: model-data comments, an amplitude of more
// than eight values, comment lines and the counts in the steps, and "*CLOAD, OP=NEW" in an empty
// later step. The truss model around them is written by the test.
class CcxLoadsDeckTest : public LbcDeckTest {};

TEST_F(CcxLoadsDeckTest, AStepThenAnEmptyStepRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution();
    builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0);
    builder.Step("Step 1", kGeneral)
        .FieldTable("T5", {{"t", "Time"}}, {{"a", ""}}, {0, 0, 0.25, 0.5, 0.5, 1, 0.75, 1, 1, 1})
        .Load("Pull", "ComponentForce", "*CLOAD", "Force")
        .SetField("TotalForce", "T5")
        .Property("description", {Memhost::ValueKind::MultiString});
    builder.Value("description").strings = {"Pulls node 2\nalong x"};
    builder.Value("description").isNull = false;
    builder.Distribute({"Magnitude"})
        .Location(0, 2, 0, {5.0})
        .Step("Step 2", kGeneral)
        .Step("Step 3", kGeneral);
    LoadModel();
    LoadWriters writers = LoadWriters::Standard();
    writers.forces = ForceOnNode2;

    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(
                "*HEADING\nloads\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n"
                "*NSET, NSET=NALL\n1, 2\n*ELEMENT, TYPE=T3D2, ELSET=EALL\n1, 1, 2\n*MATERIAL, "
                "NAME=STEEL\n"
                "*ELASTIC\n210000., 0.3\n*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n1.\n"
                "*BOUNDARY\n1, 1, 3\n2, 2, 3\n");
            ASSERT_EQ(PelmorOrvia::wabModelLoads(0, model.get(), deck), 0);
            {
                // The amplitude of step 1's load, as the load's own writer would give it.
                const PelmorOrvia::AmplitudeScope scope(deck, 1, 0);
                PelmorOrvia::writeLbcAmplitude(LbcAt(1, 0), "A5", "TotalForce", deck, 1);
            }
            for (int number = 1; number <= 3; ++number) {
                deck.writeText("*STEP\n*STATIC\n");
                PelmorOrvia::wabLoads(0, model.get(), StepAt(number), deck,
                                      PelmorOrvia::kHistoryPass, number, false, writers);
                deck.writeText("*NODE PRINT, NSET=NALL\nU\n*END STEP\n");
            }
        },
        "loads.inp");
    const std::string deck = Deck("loads.inp");
    ASSERT_NE(deck.find("*CLOAD, OP=NEW\n"), std::string::npos) << deck;
    ASSERT_NE(deck.find(" 0.75, 1.,\n 1."), std::string::npos) << deck;
    const std::string output = CcxRun::RunCcx(folder, "loads");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

// The real force writers under ccx: a node-id table force (the scale 2 times the node's vector
// (3, 0, 0)) pulls the bar's tip by 6 in step 1; step 2's normal force, whose place gives no
// normal, writes no data line and is named, and its step still ends step 1's loads, so the tip
// is back at rest: u = F L / (E A) = 6 / 210000, then 0.
TEST_F(CcxLoadsDeckTest, ANodeTableForceIsWrittenAndABareOneEndsTheStepBefore) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution();
    builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0);
    builder.FieldTable("F2", {{"node_id", ""}}, {{"Sx", ""}, {"Sy", ""}, {"Sz", ""}},
                       {2, 3.0, 0.0, 0.0});
    builder.Step("Step 1", kGeneral)
        .Load("Table", "NodeIDTableForce", "*CLOAD", "Force")
        .OnNodes({2})
        .Set("ScalingForce", 2.0)
        .SetField("DistributionField", "F2");
    builder.Step("Step 2", kGeneral)
        .Load("Normal", "NormalForce", "*CLOAD", "Force")
        .OnNodes({2})
        .Set("TotalForce", 4.0);
    LoadModel();
    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(
                "*HEADING\nnode table\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n"
                "*NSET, NSET=NALL\n1, 2\n*ELEMENT, TYPE=T3D2, ELSET=EALL\n1, 1, 2\n"
                "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n1.\n*BOUNDARY\n1, 1, 3\n2, 2, 3\n");
            for (int number = 1; number <= 2; ++number) {
                deck.writeText("*STEP\n*STATIC\n");
                PelmorOrvia::wabLoads(0, model.get(), StepAt(number), deck,
                                      PelmorOrvia::kHistoryPass, number, false);
                deck.writeText("*NODE PRINT, NSET=NALL\nU\n*END STEP\n");
            }
        },
        "table.inp");
    const std::string deck = Deck("table.inp");
    ASSERT_NE(deck.find("*CLOAD\n          2, 1,  6.\n"), std::string::npos) << deck;
    EXPECT_NE(deck.find("**%Comment Normal (NormalForce)\n**%\n*CLOAD, OP=NEW\n**%\n"),
              std::string::npos)
        << deck;
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].name, "Normal");
    const std::string output = CcxRun::RunCcx(folder, "table");
    ASSERT_NE(output.find("Job finished"), std::string::npos) << output;
    std::ifstream in(folder / "table.dat");
    std::vector<double> tip;
    for (std::string line; std::getline(in, line);) {
        int node = 0;
        double u = 0.0;
        if (line.find("displacements") != std::string::npos) {
            tip.push_back(0.0);
        } else if (!tip.empty() && std::istringstream(line) >> node >> u && node == 2) {
            tip.back() = u;
        }
    }
    ASSERT_EQ(tip.size(), 2u);
    // ccx prints seven digits.
    EXPECT_NEAR(tip[0], 6.0 / 210000.0, 1e-10);
    EXPECT_NEAR(tip[1], 0.0, 1e-15);
}

}  // namespace
