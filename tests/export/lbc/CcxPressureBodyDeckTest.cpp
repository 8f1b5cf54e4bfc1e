#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BrickStrip.h"
#include "CcxRun.h"
#include "DistributedLoadFixture.h"
#include "export/lbc/wabLoads.h"

namespace {

using PelmorOrvia::wabDeck;

// CalculiX runs the pressure and body-load blocks and its reactions balance them. CalculiX does
// not know the beam labels PX, PY, PZ, PE nor ROTA: those lines are not run here.
//
// The bar: a BrickStrip of kCells bricks; its end at x = 0 is held. Loads: a face pressure on the
// tip face (face 2 of the last brick) and gravity along -z, then, in step 2, a spin about x and an
// evaluated pressure on the tip.
class CcxPressureBodyDeckTest : public DistributedLoadTest {
  protected:
    static constexpr int kCells = 2;
    static constexpr double kPressure = 2.0;
    static constexpr double kGravity = 10.0;
    static constexpr double kDensity = 3.0;

    // With a material, the bar's mesh takes a solid property of it.
    void Bar(bool withMaterial = false) {
        Host();
        if (withMaterial) {
            builder.Material("Steel", "IsotropicMaterial", 1)
                .Set("YoungsModulus", 2.1e5)
                .Set("PoissonsRatio", 0.3)
                .Set("MassDensity", kDensity)
                .Physical("Steel Solid", "Solid Property", 1)
                .SetRef("material", EntityKind::Material, "Steel");
        }
        builder.MeshCollector("Bar", "Solid Collector");
        if (withMaterial) {
            builder.SetRef("Solid Property", EntityKind::Physical, "Steel Solid");
        }
        builder.ElementCollector("Bricks", "C3D8");
        BrickStrip::Nodes(builder, kCells);
        BrickStrip::Elements(builder, kCells);
    }

    // The loads of the two steps.
    void Loads() {
        Load(1, "2D3DFaceNormalPressure", {"TotalPressure"}, {{2, kCells, 1, {kPressure}}},
             "*DLOAD", "Tip Pressure");
        builder.Load("Gravity", "componentAcceleration", "*DLOAD", "Gravity")
            .Distribute({"Ax", "Ay", "Az"})
            .Location(0, 1, 0, {0, 0, -kGravity});
        builder.Step("Step 2", kGeneral)
            .Load("Spin", "angularAcceleration", "*DLOAD", "Spin")
            .Distribute({"angularVel", "angularAccel"})
            .Location(0, 1, 0, {0.5, 0}, {1, 0, 0})
            .Load("Tip Suction", "hydrostaticPressure", "*DLOAD", "Pressure")
            .Distribute({"Magnitude"})
            .Location(2, kCells, 1, {-1});
    }

    // The weight the held nodes react. CalculiX leaves out of RF what a load puts straight on a
    // held node: each node of a uniform brick carries 1/8 of its weight, and the four held nodes
    // belong to the first brick only.
    static double SupportedWeight() {
        const double brick = kDensity * kGravity;
        return brick * kCells - brick * 4.0 / 8.0;
    }

    static std::string MeshText() {
        return "*HEADING\npressure and body loads\n" + BrickStrip::MeshText(kCells, ", NSET=NALL") +
               "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n3.\n"
               "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n*NSET, NSET=FIX\n1, 2, 3, 4\n"
               "*BOUNDARY\nFIX, 1, 3\n";
    }
};

// The total reaction force of the first "total force" block of a ccx .dat file.
std::array<double, 3> TotalReaction(const std::string& dat) {
    std::array<double, 3> total = {0, 0, 0};
    std::istringstream lines(dat.substr(
        dat.find("total force") == std::string::npos ? dat.size() : dat.find("total force")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        if (std::sscanf(line.c_str(), "%lf %lf %lf", &total[0], &total[1], &total[2]) == 3) {
            break;
        }
    }
    return total;
}

TEST_F(CcxPressureBodyDeckTest, TheReactionsBalanceThePressureAndTheWeight) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Bar();
    Loads();
    LoadModel();
    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(MeshText().c_str());
            for (int number = 1; number <= 2; ++number) {
                deck.writeText("*STEP\n*STATIC\n");
                EXPECT_EQ(PelmorOrvia::wabLoads(0, model.get(), StepAt(number), deck,
                                                PelmorOrvia::kHistoryPass, number, false),
                          2);
                deck.writeText("*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n*END STEP\n");
            }
        },
        "bodyloads.inp");
    const std::string deck = Deck("bodyloads.inp");
    ASSERT_NE(deck.find("LBC_Tip Pressure_1,  P2,  2.\n"), std::string::npos) << deck;
    ASSERT_NE(deck.find(" EALL, GRAV,  10.,"), std::string::npos) << deck;
    ASSERT_NE(deck.find("*DLOAD, OP=NEW\n EALL, CENTRIF,"), std::string::npos) << deck;
    ASSERT_NE(deck.find("         2, P2, -1.\n"), std::string::npos) << deck;
    const std::string output = CcxRun::RunCcx(folder, "bodyloads");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;

    // The pressure pushes the tip face (area 1) towards -x, the weight pulls along -z.
    const std::array<double, 3> reaction = TotalReaction(ReadFile(DeckPath("bodyloads.dat")));
    EXPECT_NEAR(reaction[0], kPressure, 1e-6);
    EXPECT_NEAR(reaction[1], 0.0, 1e-6);
    EXPECT_NEAR(reaction[2], SupportedWeight(), 1e-6 * SupportedWeight());
}

// The whole export of the bar with a material (density) and its solid property. Runs once the
// deck writer writes the sections of the physical properties.
TEST_F(CcxPressureBodyDeckTest, TheWholeExportRunsAndBalances) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Bar(true);
    builder.Step("Step 1", kGeneral)
        .StepConstraint("Held End", "fixedConstraint", "*BOUNDARY", "Fixed")
        .OnNodes({1, 2, 3, 4})
        .Distribute({});
    for (int node = 1; node <= 4; ++node) {
        builder.Location(0, node, 0, {});
    }
    builder.Load("Tip Pressure", "2D3DFaceNormalPressure", "*DLOAD", "Pressure")
        .Distribute({"TotalPressure"})
        .Location(2, kCells, 1, {kPressure})
        .Load("Gravity", "componentAcceleration", "*DLOAD", "Gravity")
        .Distribute({"Ax", "Ay", "Az"})
        .Location(0, 1, 0, {0, 0, -kGravity});
    LoadModel();
    ASSERT_EQ(WriteDeck("bar.inp"), 0);
    std::string deck = Deck("bar.inp");
    if (deck.find("*SOLID SECTION") == std::string::npos) {
        GTEST_SKIP() << "the deck writer writes no section for the bar's solid property yet";
    }
    // The reactions are printed at the held end: summed over every node they cancel out.
    deck.insert(deck.find("*END STEP"), "*NODE PRINT, NSET=BC_Held End_Step1, TOTALS=ONLY\nRF\n");
    std::ofstream(DeckPath("bar.inp"), std::ios::binary) << deck;
    const std::string output = CcxRun::RunCcx(folder, "bar");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    const std::array<double, 3> reaction = TotalReaction(ReadFile(DeckPath("bar.dat")));
    EXPECT_NEAR(reaction[0], kPressure, 1e-6) << deck;
    EXPECT_NEAR(reaction[2], SupportedWeight(), 1e-6 * SupportedWeight()) << deck;
}

}  // namespace
