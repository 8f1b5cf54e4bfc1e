#include <gtest/gtest.h>

#include <string>

#include "CcxRun.h"
#include "HistoryHostTest.h"
#include "export/history/wabSolHisData.h"

namespace {

using PelmorOrvia::wabDeck;

// CalculiX runs the history data of a brick: initial temperature, a nonlinear static step with
// time data and pre-load temperatures and forces, a frequency step and a buckling step. The
// model data is written here as the other writers would.
//
// Not known to ccx, and so left out of this deck (checked byte for byte elsewhere): the NAME=
// parameter of *STEP and the step's title line (the steps here are named " ", which writes
// neither). Known to ccx only as warnings ("parameter not recognized"): EIGENSOLVER= of
// *FREQUENCY and *BUCKLE.
class CcxStepDeckTest : public HistoryHostTest {};

TEST_F(CcxStepDeckTest, TheStepsOfABrickRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution();
    const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int id = 1; id <= 8; ++id) {
        builder.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2]);
    }
    builder.Step(" ", "General Analysis Step")
        .Set("Max Number of Increments", 100)
        .Set("Nonlinear Geometry", true)
        .Set("initDeltaT", 0.1)
        .Set("totalT", 1.0)
        .Set("Pre-Load Type", 1)
        .Set("Pre-Load Results File", "/work/brick.fil")
        .Set("Force Pre-Load Type", 1)
        .Set("ORVIA FLOW Pre-Load Results File", "/work/brick_flow.fil")
        .Step(" ", "Natural Frequency Extraction Step")
        .Set("Eigen Value Extraction Method", 1)
        .Set("Mode Generation", 0)
        .Set("NBModes", 2)
        .Set("LowerFreq", 0.0)
        .Set("UpperFreq", 0.0)
        .Step(" ", "Eigenvalue Buckling Step")
        .Set("Eigen Value Extraction Method", 0)
        .Set("Mode Generation Subspace", 0)
        .Set("NBModes", 1);
    db->GetSession().results["/work/brick.fil"].scalars[5] = 80.5;
    db->GetSession().results["/work/brick_flow.fil"].vectors[7] = {0.0, 5.0, 0.0};
    LoadModel();

    {
        wabDeck deck(model.get(), DeckPath("steps.inp").c_str(), 0, 0, kAllSections);
        deck.writeText(
            "*HEADING\n brick\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n"
            "4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
            "*NSET, NSET=NALL\n1, 2, 3, 4, 5, 6, 7, 8\n"
            "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
            "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.8E-9\n"
            "*EXPANSION\n1.2E-5\n*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n"
            "*BOUNDARY\n1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3\n");
        PelmorOrvia::wabSolHisData history(model.get(), model->GetActiveSolution(), 0, false);
        ASSERT_EQ(history.wabFormat(deck), 0);
    }
    const std::string written = Deck("steps.inp");
    ASSERT_NE(written.find("*CLOAD\n          7, 2,  5.\n"), std::string::npos) << written;
    ASSERT_NE(written.find("*TEMPERATURE, OP=NEW\n          5,  80.5\n"), std::string::npos)
        << written;
    const std::string output = CcxRun::RunCcx(folder, "steps");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output << written;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output << written;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

}  // namespace
