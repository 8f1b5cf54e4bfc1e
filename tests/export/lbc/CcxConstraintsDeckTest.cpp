#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "LbcDeckFixture.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/wabConstraints.h"

namespace {

using PelmorOrvia::wabDeck;

// CalculiX reads what the constraints writer writes: the constraint sets and the description of
// the model data, a fixed constraint in step 1, DOF groups re-opened with and without ", OP=NEW"
// in step 2, and the removal line of an empty step 3. The brick around them is written by the
// test (the element writer is not the subject here).
class CcxConstraintsDeckTest : public LbcDeckTest {};

TEST_F(CcxConstraintsDeckTest, ThreeStepsOfConstraintsRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution();
    const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int id = 1; id <= 8; ++id) {
        builder.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2]);
    }
    builder.MeshCollector("Bricks", "Solid Collector")
        .ElementCollector("Brick", "C3D8", "Hex8")
        .Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
    const double free = -777777.0;
    builder.Step("Step 1", kGeneral)
        .StepConstraint("Fixed Side", "fixedConstraint", "*BOUNDARY", "Fixed")
        .Property("description", {Memhost::ValueKind::MultiString});
    builder.Value("description").strings = {"The side x = 0\nheld"};
    builder.Value("description").isNull = false;
    builder.Distribute({});
    for (int node : {1, 4, 5, 8}) {
        builder.Location(0, node, 0, {});
    }
    builder.Step("Step 2", kGeneral)
        .StepConstraint("Held", "pinnedConstraint", "*BOUNDARY", "Pinned")
        .Distribute({"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"})
        .Location(0, 1, 0, {0, 0, 0, free, free, free})
        .Location(0, 4, 0, {0, 0, 0, free, free, free})
        .Location(0, 5, 0, {0, 0, free, free, free, free})
        .Location(0, 8, 0, {0, 0, free, free, free, free})
        .StepConstraint("Roller", "UserDefinedDisplacementConstraint", "*BOUNDARY", "Dofs")
        .Distribute({"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"})
        .Location(0, 5, 0, {free, free, 0, free, free, free})
        .Location(0, 8, 0, {free, free, 0, free, free, free})
        .Location(0, 2, 0, {free, 0.001, free, free, free, free})
        .Step("Step 3", kGeneral);
    LoadModel();

    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(
                "*HEADING\nconstraints\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n"
                "4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
                "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
                "*NSET, NSET=NALL, GENERATE\n1, 8, 1\n*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., "
                "0.3\n"
                "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n");
            ASSERT_EQ(PelmorOrvia::wabModelConstraints(0, model.get(), deck), 0);
            for (int number = 1; number <= 3; ++number) {
                deck.writeText("*STEP\n*STATIC\n");
                PelmorOrvia::wabConstraints(0, model.get(), StepAt(number), deck,
                                            PelmorOrvia::kHistoryPass, number);
                if (number == 3) {
                    // The removal line has just dropped every boundary; hold the brick again.
                    deck.writeText("*BOUNDARY\nBC_Fixed Side_Step1, 1, 3\n");
                }
                deck.writeText("*CLOAD\n7, 1, 5.0\n*NODE PRINT, NSET=NALL\nU\n*END STEP\n");
            }
        },
        "constraints.inp");
    const std::string deck = Deck("constraints.inp");
    ASSERT_NE(deck.find("**%\n*BOUNDARY, OP=NEW\n*BOUNDARY\n"), std::string::npos) << deck;
    // One block per constraint: its groups' lines, then their sets.
    ASSERT_NE(deck.find(" BC_NSET1_1_S2,          1,          3,  0.\n BC_NSET1_2_S2,"),
              std::string::npos)
        << deck;
    ASSERT_NE(deck.find("\n*BOUNDARY\n BC_NSET2_1_S2,"), std::string::npos) << deck;
    const std::string output = CcxRun::RunCcx(folder, "constraints");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

// The rows of the table of a ccx .dat block ("displacements", "forces") by node: its three
// components.
std::map<int, std::array<double, 3>> DatBlock(const std::string& dat, const std::string& title) {
    std::map<int, std::array<double, 3>> rows;
    std::istringstream lines(dat);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" (") != std::string::npos) {
            inside = line.find(title) != std::string::npos;
            continue;
        }
        int node = 0;
        std::array<double, 3> value{};
        if (inside && std::sscanf(line.c_str(), "%d %lf %lf %lf", &node, &value[0], &value[1],
                                  &value[2]) == 4) {
            rows[node] = value;
        }
    }
    return rows;
}

// A unit cube (E 210000, Poisson's ratio 0) held on its bottom face z = 0 (the host's face 0 of
// the brick: nodes 1 to 4) by a face constraint of each *BOUNDARY kind, pulled up by 100 at each
// top node: uniaxial tension, so by hand the top rises 400 / 210000 and each bottom node's
// reaction is -100 along z (ccx's forces at the free top nodes are the loads, 100). Held at other
// nodes (node 1, the element's id), ccx would compute another answer or none.
TEST_F(CcxConstraintsDeckTest, AFaceConstraintHoldsTheNodesOfItsFace) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    const double free = -777777.0;
    struct Case {
        const char* hostType;
        std::vector<std::string> properties;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"fixedConstraint", {}, {}},
        {"pinnedConstraint",
         {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"},
         {0, 0, 0, free, free, free}},
    };
    for (const Case& c : cases) {
        NewHost();
        HostWithSolution();
        const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        for (int id = 1; id <= 8; ++id) {
            builder.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2]);
        }
        builder.MeshCollector("Bricks", "Solid Collector")
            .ElementCollector("Brick", "C3D8", "Hex8")
            .Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
        builder.Step("Step 1", kGeneral)
            .StepConstraint("Bottom", c.hostType, "*BOUNDARY", "Held")
            .Distribute(c.properties)
            .Location(2, 1, 0, c.values);
        LoadModel();
        Fragment(
            [&](wabDeck& deck) {
                deck.writeText(
                    "*HEADING\nface constraint\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n"
                    "3, 1., 1., 0.\n4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n"
                    "8, 0., 1., 1.\n*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
                    "*NSET, NSET=NALL, GENERATE\n1, 8, 1\n*MATERIAL, NAME=STEEL\n*ELASTIC\n"
                    "210000., 0.\n*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n");
                ASSERT_EQ(PelmorOrvia::wabModelConstraints(0, model.get(), deck), 0);
                deck.writeText("*STEP\n*STATIC\n");
                PelmorOrvia::wabConstraints(0, model.get(), StepAt(1), deck,
                                            PelmorOrvia::kHistoryPass, 1);
                deck.writeText(
                    "*CLOAD\n5, 3, 100.\n6, 3, 100.\n7, 3, 100.\n8, 3, 100.\n"
                    "*NODE PRINT, NSET=NALL\nU, RF\n*END STEP\n");
            },
            "face.inp");
        const std::string output = CcxRun::RunCcx(folder, "face");
        ASSERT_NE(output.find("Job finished"), std::string::npos) << c.hostType << "\n" << output;
        std::ifstream in(folder / "face.dat");
        std::ostringstream dat;
        dat << in.rdbuf();
        const auto displacements = DatBlock(dat.str(), "displacements");
        const auto forces = DatBlock(dat.str(), "forces");
        ASSERT_EQ(displacements.size(), 8u) << c.hostType << "\n" << dat.str();
        for (int node = 1; node <= 8; ++node) {
            const double rise = node <= 4 ? 0.0 : 400.0 / 210000.0;
            EXPECT_NEAR(displacements.at(node)[2], rise, 1e-9) << c.hostType << " node " << node;
            EXPECT_NEAR(displacements.at(node)[0], 0.0, 1e-9) << c.hostType << " node " << node;
            EXPECT_NEAR(forces.at(node)[2], node <= 4 ? -100.0 : 100.0, 1e-6)
                << c.hostType << " node " << node;
        }
        model.reset();
    }
}

}  // namespace
