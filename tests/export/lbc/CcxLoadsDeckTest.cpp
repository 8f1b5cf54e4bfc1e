#include <gtest/gtest.h>

#include <string>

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

}  // namespace
