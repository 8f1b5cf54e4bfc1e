#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "LbcDeckFixture.h"
#include "export/driver/RunDeckWriter.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/wabConstraints.h"

namespace {

using PelmorOrvia::wabDeck;

constexpr double kFree = -777777.0;

// CalculiX reads what the enforced-displacement, temperature and film writers write: the constraint
// sets of the model data, then per step the writers' blocks with their value sets, node lines,
// amplitudes and ", OP=NEW". The meshes around them are written by the test (three bricks along
// x, nodes 1-16: x = 0 face 1-4, x = 1 face 5-8, x = 2 face 9-12, x = 3 face 13-16).
class CcxEnforcedDeckTest : public LbcDeckTest {
  protected:
    static constexpr const char* kMesh =
        "*NODE, NSET=NALL\n"
        "1, 0., 0., 0.\n2, 0., 1., 0.\n3, 0., 1., 1.\n4, 0., 0., 1.\n"
        "5, 1., 0., 0.\n6, 1., 1., 0.\n7, 1., 1., 1.\n8, 1., 0., 1.\n"
        "9, 2., 0., 0.\n10, 2., 1., 0.\n11, 2., 1., 1.\n12, 2., 0., 1.\n"
        "13, 3., 0., 0.\n14, 3., 1., 0.\n15, 3., 1., 1.\n16, 3., 0., 1.\n";

    static std::string Elements(const std::string& type) {
        return "*ELEMENT, TYPE=" + type +
               ", ELSET=EALL\n1, 1, 5, 6, 2, 4, 8, 7, 3\n2, 5, 9, 10, 6, 8, 12, 11, 7\n"
               "3, 9, 13, 14, 10, 12, 16, 15, 11\n";
    }

    void Nodes(const std::string& analysisType) {
        HostWithSolution(analysisType);
        for (int id = 1; id <= 16; ++id) {
            builder.Node(id, (id - 1) / 4, 0, 0);
        }
    }

    // The deck: the head, the constraint sets, then each step's constraints (amplitudes
    // included) between the procedure and the step's end.
    void WriteDeck(const std::string& stem, int analysisType, const std::string& head,
                   const std::string& procedure, const std::string& output) {
        Fragment(
            [&](wabDeck& deck) {
                deck.writeText(head.c_str());
                ASSERT_EQ(PelmorOrvia::wabModelConstraints(analysisType, model.get(), deck), 0);
                for (int number = 1; number <= static_cast<int>(Steps().NumSteps()); ++number) {
                    deck.writeText(procedure.c_str());
                    PelmorOrvia::wabConstraints(analysisType, model.get(), StepAt(number), deck,
                                                PelmorOrvia::kHistoryPass, number);
                    deck.writeText(output.c_str());
                }
            },
            stem + ".inp");
    }

    void ExpectRuns(const std::string& stem) {
        const std::string output = CcxRun::RunCcx(folder, stem);
        EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
        EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
        EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
    }
};

// The x = 0 face is fixed in every step. Step 1: the tip face moved 0.01 along -z. Step 2: the
// tip face moved by components (DOF1 over the time table Pull with factors 0.02 and 0.01, DOF2
// constant 0.005). Step 3: the tip face by one value per translation on its constraint set.
TEST_F(CcxEnforcedDeckTest, EnforcedDisplacementsRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Nodes("Structural");
    builder.FieldTable("Pull", {{"t", "Time"}}, {{"a", ""}}, {0, 0, 1, 1});
    const std::vector<std::string> dofs = {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"};
    const auto fixedEnd = [&] {
        builder.StepConstraint("Fixed End", "fixedConstraint", "*BOUNDARY", "Fixed").Distribute({});
        for (int node : {1, 2, 3, 4}) {
            builder.Location(0, node, 0, {});
        }
    };
    builder.Step("Step 1", kGeneral);
    fixedEnd();
    builder
        .StepConstraint("Tip Down", "MagDirEnforcedDisplacementConstraint", "*BOUNDARY", "MagDir")
        .Distribute({"DOF3"});
    for (int node : {13, 14, 15, 16}) {
        builder.Location(0, node, 0, {0.01}, {0, 0, -1});
    }
    builder.Step("Step 2", kGeneral);
    fixedEnd();
    builder
        .StepConstraint("Tip Pull", "ComponentEnforcedDisplacementConstraint", "*BOUNDARY", "Comp")
        .Set("DOF2", 0.005)
        .Distribute(dofs);
    for (int node : {13, 14, 15, 16}) {
        builder.Location(0, node, 0, {node < 15 ? 0.02 : 0.01, 0.005, kFree, kFree, kFree, kFree});
    }
    LocationTable("Tip Pull", 0, "Pull");
    builder.Step("Step 3", kGeneral);
    fixedEnd();
    builder.StepConstraint("Tip Axi", "AxiXYUserDefinedDisplacementConstraint", "*BOUNDARY", "Axi")
        .Distribute({"DOF1", "DOF2", "DOF3"});
    for (int node : {13, 14, 15, 16}) {
        builder.Location(0, node, 0, {0.01, 0.01, kFree});
    }
    LoadModel();
    ASSERT_EQ(Steps().NumSteps(), 3);

    WriteDeck("enforced", 0,
              "*HEADING\nenforced displacements\n" + std::string(kMesh) + Elements("C3D8") +
                  "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                  "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n",
              "*STEP\n*STATIC\n", "*NODE PRINT, NSET=NALL\nU\n*END STEP\n");
    const std::string deck = Deck("enforced.inp");
    ASSERT_NE(deck.find("         13, 3, 3, -0.01\n"), std::string::npos) << deck;
    ASSERT_NE(deck.find("*BOUNDARY, AMPLITUDE=Pull\n NSET_ENFORCED_CONSTRAINT_"), std::string::npos)
        << deck;
    ASSERT_NE(deck.find("_DOF2_1_S2\n        13,        14,        15,        16\n"),
              std::string::npos)
        << deck;
    ASSERT_NE(deck.find(" BC_Tip Axi_Step3,          1,          2,  0.01\n"), std::string::npos)
        << deck;
    ExpectRuns("enforced");
}

// Two constraints whose names differ only in a blank: the solver drops the blank, so their sets
// must keep apart or each constraint holds the other's nodes too. The x = 0 face is fixed, the
// x = 3 face pulled 0.01 along x.
TEST_F(CcxEnforcedDeckTest, ConstraintSetsOfNamesThatDifferInABlankKeepApart) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Nodes("Structural");
    builder.Step("Step 1", kGeneral)
        .StepConstraint("Fixed End", "fixedConstraint", "*BOUNDARY", "Fixed")
        .Distribute({});
    for (int node : {1, 2, 3, 4}) {
        builder.Location(0, node, 0, {});
    }
    builder.StepConstraint("FixedEnd", "AxiXYUserDefinedDisplacementConstraint", "*BOUNDARY", "Axi")
        .Distribute({"DOF1", "DOF2", "DOF3"});
    for (int node : {13, 14, 15, 16}) {
        builder.Location(0, node, 0, {0.01, kFree, kFree});
    }
    LoadModel();
    WriteDeck("blanks", 0,
              "*HEADING\nnames with blanks\n" + std::string(kMesh) + Elements("C3D8") +
                  "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                  "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n",
              "*STEP\n*STATIC\n", "*NODE PRINT, NSET=NALL\nU\n*END STEP\n");
    const std::string deck = Deck("blanks.inp");
    EXPECT_NE(deck.find("*NSET, NSET=BC_Fixed End_Step1\n"), std::string::npos) << deck;
    EXPECT_NE(deck.find("*NSET, NSET=BC_FixedEnd_Step1_1\n"), std::string::npos) << deck;
    ExpectRuns("blanks");
    // ux of every node from the last displacement table.
    const std::string results = ReadFile(DeckPath("blanks.dat"));
    const std::size_t table = results.rfind("displacements");
    ASSERT_NE(table, std::string::npos) << results;
    std::istringstream rows(results.substr(results.find('\n', table)));
    std::map<int, double> ux;
    int node = 0;
    double u[3] = {};
    while (rows >> node >> u[0] >> u[1] >> u[2]) {
        ux[node] = u[0];
    }
    ASSERT_EQ(ux.size(), 16u) << results;
    for (int fixed : {1, 2, 3, 4}) {
        EXPECT_NEAR(ux[fixed], 0.0, 1e-12) << fixed;
    }
    for (int pulled : {13, 14, 15, 16}) {
        EXPECT_NEAR(ux[pulled], 0.01, 1e-12) << pulled;
    }
}

// Step 1: 20 on the x = 0 face and node 5 (a set of five), 80 on the x = 3 face (four node
// lines), a flux on face 4 of element 2 written by the test. Step 2: the node table over the
// time table Warm.
TEST_F(CcxEnforcedDeckTest, FixedTemperaturesRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Nodes("Thermal");
    builder.FieldTable("Warm", {{"t", "Time"}}, {{"a", ""}}, {0, 1, 1, 2});
    builder.Step("Step 1", "Heat Transfer Step")
        .StepConstraint("Ends", "FixedTemperature", "*BOUNDARY", "Temperature")
        .Distribute({"Temperature"});
    for (int node : {1, 2, 3, 4, 5}) {
        builder.Location(0, node, 0, {20.0});
    }
    for (int node : {13, 14, 15, 16}) {
        builder.Location(0, node, 0, {80.0});
    }
    builder.Step("Step 2", "Heat Transfer Step")
        .StepConstraint("Table", "NodeIDTableFixedTemperature", "*BOUNDARY", "Temperature")
        .SetField("Temperature", "Warm")
        .Distribute({"Temperature"});
    for (int node : {1, 2, 3, 4, 13, 14, 15, 16}) {
        builder.Location(0, node, 0, {node < 5 ? 20.0 : 40.0});
    }
    LocationTable("Table", 0, "Warm");
    LoadModel();

    WriteDeck("temperatures", 1,
              "*HEADING\nfixed temperatures\n" + std::string(kMesh) + Elements("DC3D8") +
                  "*MATERIAL, NAME=ALU\n*CONDUCTIVITY\n200.\n"
                  "*SOLID SECTION, ELSET=EALL, MATERIAL=ALU\n",
              "*STEP\n*HEAT TRANSFER, STEADY STATE\n1., 1.\n",
              "*DFLUX\n2, S4, 5.\n*NODE PRINT, NSET=NALL\nNT\n*END STEP\n");
    const std::string deck = Deck("temperatures.inp");
    ASSERT_NE(deck.find("nset_with_temp_1_in_BC_1,         11,         11,  20.\n"),
              std::string::npos)
        << deck;
    ASSERT_NE(deck.find("*BOUNDARY, OP=NEW,AMPLITUDE=Warm\n"), std::string::npos) << deck;
    ExpectRuns("temperatures");
}

// Film conditions on the x = 3 face (host face 3 of brick 3, label F4), the x = 0 face held
// at 20. Step 1: a constant face film (distributionType 19) with the card "*FILM/*CFILM".
// Step 2: the same face over the time tables Sink and Coef. ccx does not know *SFILM, *CFILM,
// *FILM PROPERTY or a film property name in the coefficient field: those forms are checked
// by FilmConstraintsTest only.
TEST_F(CcxEnforcedDeckTest, FaceFilmsRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Nodes("Thermal");
    builder.MeshCollector("Solid(1)", "Solid Collector")
        .ElementCollector("Solid(1)", "C3D8", "Brick8")
        .Element(1, {1, 5, 6, 2, 4, 8, 7, 3})
        .Element(2, {5, 9, 10, 6, 8, 12, 11, 7})
        .Element(3, {9, 13, 14, 10, 12, 16, 15, 11});
    builder.FieldTable("Sink", {{"t", "Time"}}, {{"a", ""}}, {0, 1, 1, 2});
    builder.FieldTable("Coef", {{"t", "Time"}}, {{"a", ""}}, {0, 1, 1, 1});
    const auto ends = [&] {
        builder.StepConstraint("Ends", "FixedTemperature", "*BOUNDARY", "Temperature")
            .Distribute({"Temperature"});
        for (int node : {1, 2, 3, 4}) {
            builder.Location(0, node, 0, {20.0});
        }
    };
    builder.Step("Step 1", "Heat Transfer Step");
    ends();
    builder.StepConstraint("Air", "FreeConvection", "*FILM/*CFILM", "Convection")
        .Set("distributionType", 19)
        .Distribute({"Temperature", "ConvCoeff"})
        .Location(2, 3, 3, {100.0, 5.0});
    builder.Step("Step 2", "Heat Transfer Step");
    ends();
    builder.StepConstraint("Draught", "Forced Convection", "*FILM/*CFILM", "Convection")
        .Distribute({"Temperature", "ConvCoeff"})
        .Location(2, 3, 3, {50.0, 8.0});
    LocationTable("Draught", 0, "Sink");
    LocationTable("Draught", 1, "Coef");
    LoadModel();

    WriteDeck("films", 1,
              "*HEADING\nface films\n" + std::string(kMesh) + Elements("DC3D8") +
                  "*MATERIAL, NAME=ALU\n*CONDUCTIVITY\n200.\n"
                  "*SOLID SECTION, ELSET=EALL, MATERIAL=ALU\n",
              "*STEP\n*HEAT TRANSFER, STEADY STATE\n1., 1.\n",
              "*NODE PRINT, NSET=NALL\nNT\n*END STEP\n");
    const std::string deck = Deck("films.inp");
    ASSERT_NE(deck.find("*FILM\n          3, F4,  100.,  5.\n"), std::string::npos) << deck;
    ASSERT_NE(deck.find("*FILM, OP=NEW, AMPLITUDE=Sink, FILM AMPLITUDE=Coef\n"
                        "          3, F4,  50.,  8.\n"),
              std::string::npos)
        << deck;
    ExpectRuns("films");
}

// The whole export of a small cantilever with an enforced tip displacement. The sections
// writer is not there yet, and ccx stops on elements without a section.
TEST_F(CcxEnforcedDeckTest, AnExportedCantileverWithATipDisplacementRuns) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution();
    builder.Material("Steel", "IsotropicMaterial", 1)
        .Set("YoungsModulus", 2.1e5)
        .Set("PoissonsRatio", 0.3)
        .Physical("Steel Solid", "Solid Property", 1)
        .SetRef("material", EntityKind::Material, "Steel");
    for (int id = 1; id <= 16; ++id) {
        const int face = (id - 1) / 4;
        const int corner = (id - 1) % 4;
        builder.Node(id, face, corner == 1 || corner == 2 ? 1 : 0, corner >= 2 ? 1 : 0);
    }
    builder.MeshCollector("Solid(1)", "Solid Collector")
        .SetRef("Solid Property", EntityKind::Physical, "Steel Solid")
        .ElementCollector("Solid(1)", "C3D8", "Brick8")
        .Element(1, {1, 5, 6, 2, 4, 8, 7, 3})
        .Element(2, {5, 9, 10, 6, 8, 12, 11, 7})
        .Element(3, {9, 13, 14, 10, 12, 16, 15, 11});
    // The host shows the collector under its name (the section's element set lists it).
    db->Entity(builder.Find(EntityKind::ElementCollector, "Solid(1)")).texts["orientationName"] =
        "Solid(1)";
    // A step named " " writes neither the NAME= parameter nor the title line, which ccx does not
    // know.
    builder.Step(" ", kGeneral)
        .Set("Time Period", 1.0)
        .StepConstraint("Fixed End", "fixedConstraint", "*BOUNDARY", "Fixed")
        .Distribute({});
    for (int node : {1, 2, 3, 4}) {
        builder.Location(0, node, 0, {});
    }
    builder.StepConstraint("Tip", "NormalEnforcedDisplacementConstraint", "*BOUNDARY", "Normal")
        .Distribute({"DOF3"});
    for (int node : {13, 14, 15, 16}) {
        builder.Location(0, node, 0, {0.01}, {0, 0, -1});
    }
    LoadModel();
    const std::string path = DeckPath("cantilever_tip.inp");
    ASSERT_EQ(PelmorOrvia::runDeckWriter(model.get(), path.c_str(), 0, 4, kAllSections), 0);
    const std::string deck = Deck("cantilever_tip.inp");
    ASSERT_NE(deck.find("         13, 3, 3, -0.01\n"), std::string::npos) << deck;
    if (deck.find("*SOLID SECTION") == std::string::npos) {
        GTEST_SKIP() << "the export writes no sections yet; ccx cannot run the deck";
    }
    ExpectRuns("cantilever_tip");
}

// The whole export of a thermal brick row with the x = 0 face held at 20 and a face film on the
// x = 3 face. ccx stops on elements without a section, so the run waits for the section writers.
TEST_F(CcxEnforcedDeckTest, AnExportedThermalBrickWithAFaceFilmRuns) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution("Thermal");
    builder.Material("Alu", "IsotropicMaterial", 1)
        .Set("ThermalConductivity", 200.0)
        .Physical("Alu Solid", "Solid Property", 1)
        .SetRef("material", EntityKind::Material, "Alu");
    for (int id = 1; id <= 16; ++id) {
        const int face = (id - 1) / 4;
        const int corner = (id - 1) % 4;
        builder.Node(id, face, corner == 1 || corner == 2 ? 1 : 0, corner >= 2 ? 1 : 0);
    }
    builder.MeshCollector("Solid(1)", "Solid Collector")
        .SetRef("Solid Property", EntityKind::Physical, "Alu Solid")
        .ElementCollector("Solid(1)", "C3D8", "Brick8")
        .Element(1, {1, 5, 6, 2, 4, 8, 7, 3})
        .Element(2, {5, 9, 10, 6, 8, 12, 11, 7})
        .Element(3, {9, 13, 14, 10, 12, 16, 15, 11});
    builder.Step("Step-1", "Heat Transfer Step")
        .StepConstraint("Ends", "FixedTemperature", "*BOUNDARY", "Temperature")
        .Distribute({"Temperature"});
    for (int node : {1, 2, 3, 4}) {
        builder.Location(0, node, 0, {20.0});
    }
    builder.StepConstraint("Air", "FreeConvection", "*FILM/*CFILM", "Convection")
        .Set("distributionType", 19)
        .Distribute({"Temperature", "ConvCoeff"})
        .Location(2, 3, 3, {100.0, 5.0});
    LoadModel();
    const std::string path = DeckPath("thermal_film.inp");
    ASSERT_EQ(PelmorOrvia::runDeckWriter(model.get(), path.c_str(), 0, 4, kAllSections), 0);
    const std::string deck = Deck("thermal_film.inp");
    ASSERT_NE(deck.find("*FILM\n          3, F4,  100.,  5.\n"), std::string::npos) << deck;
    if (deck.find("*SOLID SECTION") == std::string::npos) {
        GTEST_SKIP() << "the export writes no sections yet; ccx cannot run the deck";
    }
    // ccx warns that it cannot read the step writer's name line after "*STEP, NAME=" (not the
    // film's); the run must finish without an error.
    const std::string output = CcxRun::RunCcx(folder, "thermal_film");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
}

}  // namespace
