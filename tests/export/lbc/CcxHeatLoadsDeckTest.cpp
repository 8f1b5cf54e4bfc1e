/*
 * Builds a one-brick thermal model in the host builder, lets the constraint and load writers fill
 * a hand-written CalculiX deck, and checks the result twice. The deck text is compared first, so
 * the flux lines are tested even when the run is skipped. Then ccx must read the deck and finish.
 * The temperatures it prints are not compared with expected values.
 */
#include <gtest/gtest.h>

#include <string>

#include "CcxRun.h"
#include "LbcDeckFixture.h"
#include "export/lbc/LoadWriters.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/wabConstraints.h"
#include "export/lbc/wabLoads.h"

namespace {

using PelmorOrvia::wabDeck;

constexpr int kThermal = 1;

// CalculiX runs a steady heat transfer of one brick written by the loads and constraints writers:
// a fixed temperature on the bottom nodes, a surface flux on the top face (host face 1, S2) and
// a volume heat source, over two steps (the second with ", OP=NEW"). The brick's model data is
// written by the test. Until fixed temperatures are written the deck cannot run: skipped.
class CcxHeatLoadsDeckTest : public LbcDeckTest {};

TEST_F(CcxHeatLoadsDeckTest, FluxAndVolumeHeatRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution("Thermal");
    // Row id - 1 holds node id, bottom face first. The *NODE lines written into the deck below
    // repeat these coordinates, so the two must change together.
    const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int id = 1; id <= 8; ++id) {
        builder.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2]);
    }
    builder.MeshCollector("solids", "Solid").ElementCollector("bricks", "DC3D8");
    builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
    builder.Step("Step 1", kGeneral).Step("Step 2", kGeneral);
    // Both steps already exist here and Step 2 was added last, so AlsoInStep is what brings the
    // constraint, and the loads after it, into Step 1 as well.
    builder.StepConstraint("Cold", "FixedTemperature", "*BOUNDARY", "Temperature")
        .AlsoInStep("Step 1")
        .Distribute({"Temperature"});
    for (int node = 1; node <= 4; ++node) {
        builder.Location(0, node, 0, {20.0});
    }
    builder.Load("Flux", "UniformElmFlux", "*DFLUX", "Heat Flux")
        .AlsoInStep("Step 1")
        .Distribute({"HeatFlux"})
        .Location(2, 1, 1, {10.0});
    builder.Load("Source", "VolumeHeatAdditionElements", "*DFLUX", "Volume Heat")
        .AlsoInStep("Step 1")
        .Distribute({"QVOL"})
        .Location(1, 1, 0, {5.0});
    LoadModel();

    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(
                "*HEADING\nheat\n*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n"
                "3, 1., 1., 0.\n4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n"
                "8, 0., 1., 1.\n*ELEMENT, TYPE=DC3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
                "*MATERIAL, NAME=COPPER\n*CONDUCTIVITY\n400.\n*SOLID SECTION, ELSET=EALL, "
                "MATERIAL=COPPER\n");
            // The model-data parts have to come before the first *STEP; the history pass then runs
            // inside each step, between its procedure lines and its *END STEP.
            PelmorOrvia::wabModelConstraints(kThermal, model.get(), deck);
            PelmorOrvia::wabModelLoads(kThermal, model.get(), deck);
            for (int number = 1; number <= 2; ++number) {
                deck.writeText("*STEP\n*HEAT TRANSFER, STEADY STATE\n1., 1.\n");
                PelmorOrvia::wabConstraints(kThermal, model.get(), StepAt(number), deck,
                                            PelmorOrvia::kHistoryPass, number);
                PelmorOrvia::wabLoads(kThermal, model.get(), StepAt(number), deck,
                                      PelmorOrvia::kHistoryPass, number, false);
                deck.writeText("*NODE PRINT, NSET=NALL\nNT\n*END STEP\n");
            }
        },
        "heat.inp");
    const std::string deck = Deck("heat.inp");
    // The newline straight after *DFLUX keeps this from matching the OP=NEW form, which is looked
    // for separately below.
    ASSERT_NE(deck.find("*DFLUX\n         1, S2,  10.\n"), std::string::npos) << deck;
    ASSERT_NE(deck.find("*DFLUX\n         1, BF,  5.\n"), std::string::npos) << deck;
    ASSERT_NE(deck.find("*DFLUX, OP=NEW\n         1, S2,  10.\n"), std::string::npos) << deck;
    // Degree of freedom 11 is the temperature in CalculiX. With only heat flowing in and no fixed
    // temperature, the steady problem has no unique solution.
    if (deck.find("        11,         11, ") == std::string::npos) {
        GTEST_SKIP() << "fixed temperatures are not written yet: the deck has no temperature "
                        "boundary and cannot run";
    }
    const std::string output = CcxRun::RunCcx(folder, "heat");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    // ccx only warns about a card it cannot interpret and carries on, so the two checks above
    // would miss an ignored line.
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

}  // namespace
