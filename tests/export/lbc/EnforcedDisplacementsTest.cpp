#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "LbcDeckFixture.h"
#include "export/lbc/DofRanges.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/wabConstraints.h"

namespace {

using PelmorOrvia::kHistoryPass;
using PelmorOrvia::wabConstraints;
using PelmorOrvia::wabDeck;

constexpr double kUnheld = -777777.0;
const std::vector<std::string> kSixDofs = {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"};

// The history pass of the constraint writers over a few steps of enforced displacements.
class ConstraintHistoryTest : public LbcDeckTest {
  protected:
    // Nodes 1..40 on a line.
    void Nodes(const std::string& analysisType = "Structural") {
        HostWithSolution(analysisType);
        for (int id = 1; id <= 40; ++id) {
            builder.Node(id, id, 0, 0);
        }
    }

    void Ramp(const std::string& name) {
        builder.FieldTable(name, {{"t", "Time"}}, {{"a", ""}}, {0, 0, 1, 1});
    }

    // The history of the steps with those numbers, written as step numbers (the same by default).
    std::string History(const std::vector<int>& steps, std::vector<int> numbers = {}) {
        if (numbers.empty()) {
            numbers = steps;
        }
        return Fragment([&](wabDeck& deck) {
            for (std::size_t i = 0; i < steps.size(); ++i) {
                counts.push_back(wabConstraints(0, model.get(), StepAt(steps[i]), deck,
                                                kHistoryPass, numbers[i]));
            }
        });
    }

    // The text between the comment header of the first constraint and the step's count lines.
    static std::string Block(const std::string& history) {
        const std::size_t header = history.find(")\n**%\n");
        const std::size_t end = history.find("**%\n**% Number of Constraints");
        return history.substr(header + 6, end - header - 6);
    }

    std::vector<int> counts;
};

TEST_F(ConstraintHistoryTest, DofRangesMergeEqualNeighboursAndSkipFreeDofs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> dofs;
        const char* lines;
    };
    const Case cases[] = {
        {{0, 0, 0}, " BC_R_Step1,          1,          3,  0.\n"},
        {{1, kUnheld, 1},
         " BC_R_Step1,          1,          1,  1.\n"
         " BC_R_Step1,          3,          3,  1.\n"},
        {{kUnheld, 2, 2}, " BC_R_Step1,          2,          3,  2.\n"},
        {{5, 5, kUnheld}, " BC_R_Step1,          1,          2,  5.\n"},
        {{kUnheld, kUnheld, kUnheld}, ""},
        {{1, 2, 2},
         " BC_R_Step1,          1,          1,  1.\n"
         " BC_R_Step1,          2,          3,  2.\n"},
        {{0, -0.0, 0}, " BC_R_Step1,          1,          3,  0.\n"},
        // A NaN meets nothing, not even a NaN, and is never written: its lines go.
        {{nan, nan, kUnheld}, ""},
    };
    for (const Case& c : cases) {
        NewHost();
        Nodes();
        // Rotations are never written; the second location does not count.
        std::vector<double> values = c.dofs;
        values.insert(values.end(), {7, 7, 7});
        builder.Step("Step 1", kGeneral)
            .StepConstraint("R", "AxiXYUserDefinedDisplacementConstraint", "*BOUNDARY", "Axi")
            .Distribute(kSixDofs)
            .Location(0, 1, 0, values)
            .Location(0, 2, 0, {9, 9, 9, 9, 9, 9});
        LoadModel();
        const std::string text = Fragment(
            [&](wabDeck& deck) { PelmorOrvia::writeDofRanges("BC_R_Step1", LbcAt(1, 0), deck); });
        EXPECT_EQ(text, c.lines) << c.dofs[0] << " " << c.dofs[1] << " " << c.dofs[2];
    }
}

TEST_F(ConstraintHistoryTest, AxisymmetricKindsWriteRangesOnTheConstraintSet) {
    Nodes("Axisymmetric Structural");
    builder.Step("Step 1", kGeneral).Step("Step 2", kGeneral).Step("Step 3", kGeneral);
    for (const char* type :
         {"AxiXYUserDefinedDisplacementConstraint", "AxiComponentEnforcedDisplacementConstraintXY",
          "AxiUserDefinedDisplacementConstraintRZ"}) {
        builder.StepConstraint(std::string("Axi ") + type, type, "*BOUNDARY", "Axi")
            .Distribute({"DOF1", "DOF2", "DOF3"})
            .Location(0, 3, 0, {0.25, 0.25, kUnheld})
            .Location(0, 4, 0, {0.25, 0.25, kUnheld});
    }
    LoadModel();
    const std::string text = History({3});
    const char* opNew = ", OP=NEW";  // the step's first *BOUNDARY only
    for (const char* type :
         {"AxiXYUserDefinedDisplacementConstraint", "AxiComponentEnforcedDisplacementConstraintXY",
          "AxiUserDefinedDisplacementConstraintRZ"}) {
        const std::string block = std::string("**%Comment Axi ") + type + " (" + type +
                                  ")\n**%\n*BOUNDARY" + opNew + "\n BC_Axi " + type +
                                  "_Step3,          1,          2,  0.25\n";
        opNew = "";
        EXPECT_NE(text.find(block), std::string::npos) << type << "\n" << text;
    }
    EXPECT_EQ(counts, std::vector<int>{3});
}

// Step 1: "Tip" along (0, 0, 1) with 2.5 on nodes 5 and 6, "Slant" along (0.6, 0.8, 0) with 1
// on node 7 and (0, 0, -1) with 0 on node 8 (held at 0: a line of 0, never -0; left out, the
// node's DOF was free). Step 2: "Timed" with the magnitude's
// time table T1, scale factors 2 and -1; the same constraint in step 3 writes T1 no more.
TEST_F(ConstraintHistoryTest, DirectionKindsWriteOneLinePerNodeAndComponent) {
    Nodes();
    Ramp("T1");
    builder.Step("Step 1", kGeneral)
        .StepConstraint("Tip", "MagDirEnforcedDisplacementConstraint", "*BOUNDARY", "MagDir")
        .Distribute({"DOF3"})
        .Location(0, 5, 0, {2.5}, {0, 0, 1})
        .Location(0, 6, 0, {2.5}, {0, 0, 1})
        .StepConstraint("Slant", "NormalEnforcedDisplacementSpatialConstraint", "*BOUNDARY",
                        "Normal")
        .Distribute({"DOF3"})
        .Location(0, 7, 0, {1.0}, {0.6, 0.8, 0})
        .Location(0, 8, 0, {0.0}, {0, 0, -1})
        .Step("Step 2", kGeneral);
    const auto timed = [&] {
        builder
            .StepConstraint("Timed", "MagDirEnforcedDisplacementSpatialConstraint", "*BOUNDARY",
                            "MagDir")
            .Distribute({"DOF3"})
            .Location(0, 9, 0, {2.0}, {1, 0, 0})
            .Location(0, 10, 0, {-1.0}, {0, 1, 0});
        LocationTable("Timed", 0, "T1");
    };
    timed();
    builder.Step("Step 3", kGeneral);
    timed();
    LoadModel();
    EXPECT_EQ(History({1, 2, 3}), Golden("lbc/enforced_directions.inp"));
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 1}));
}

// A node whose direction the host leaves empty (shorter than 2^-23) and a node without a
// magnitude get no line and are logged; the nodes around them are written.
TEST_F(ConstraintHistoryTest, ADirectionNodeWithoutDirectionOrMagnitudeIsLoggedAndSkipped) {
    Nodes();
    builder.Step("Step 1", kGeneral)
        .StepConstraint("Tip", "NormalEnforcedDisplacementConstraint", "*BOUNDARY", "Normal")
        .Distribute({"DOF3"})
        .Location(0, 5, 0, {1.5}, {0, 0, 1})
        .Location(0, 6, 0, {1.5}, {0, 0, 0})
        .Location(0, 7, 0, {1.5}, {1e-9, 0, 0})
        .Location(0, 8, 0, {kUnheld}, {0, 1, 0})
        .Location(0, 9, 0, {1.5}, {0, 1, 0});
    LoadModel();
    EXPECT_EQ(Block(History({1})),
              "*BOUNDARY\n"
              "          5, 3, 3,  1.5\n"
              "          9, 2, 2,  1.5\n");
    EXPECT_TRUE(Logged("      Node 6 has no direction; the enforced displacement is skipped."))
        << logged.str();
    EXPECT_TRUE(Logged("      Node 7 has no direction; the enforced displacement is skipped."))
        << logged.str();
    EXPECT_TRUE(Logged("      Node 8 has no magnitude; the enforced displacement is skipped."))
        << logged.str();
}

// "Comp" (the step's second constraint, k = 2): DOF1 = 0 writes nothing, DOF2 = 0.5 on every
// node one set; DOF3 = 1 with the values 0.2, 0.1, 0 and blank: 0.1 is set 1, 0.2 set 2, the
// others left out; DOF4 depends on time (table R4) and no node has a factor: its amplitude alone
// (its keyword line, without data lines, goes). Nine nodes share DOF2's value, so its set takes
// two lines.
TEST_F(ConstraintHistoryTest, ComponentKindsWriteOneBlockPerDofWithValueSets) {
    Nodes();
    Ramp("R4");
    builder.Step("Step 1", kGeneral).Step("Step 2", kGeneral);
    builder.StepConstraint("Fix", "fixedConstraint", "*BOUNDARY", "Fixed")
        .Distribute({})
        .Location(0, 40, 0, {});
    builder.StepConstraint("Comp", "ComponentEnforcedDisplacementConstraint", "*BOUNDARY", "Comp")
        .Set("DOF1", 0.0)
        .Set("DOF2", 0.5)
        .Set("DOF3", 1.0)
        .Set("DOF5", kUnheld)
        .Distribute(kSixDofs);
    const double dof3[9] = {0.2, 0.1, 0.0, kUnheld, 0.2, 0.1, 0.1, 0.2, 0.1};
    for (int id = 1; id <= 9; ++id) {
        builder.Location(0, id, 0, {0.0, 0.5, dof3[id - 1], 0.0, 3.0, kUnheld});
    }
    LocationTable("Comp", 3, "R4");
    LoadModel();
    EXPECT_EQ(History({1, 2}, {1, 2}), Golden("lbc/enforced_components.inp"));
    EXPECT_EQ(counts, (std::vector<int>{0, 2}));
}

// A subset export of element 1 (nodes 1 and 2): nodes 3 and 4 are left out of every family's
// lines and sets; a temperature constraint with no node left is not written (no keyword line
// alone) and not counted, and is no error: the subset left it out.
TEST_F(ConstraintHistoryTest, NodesOutsideASubsetExportAreLeftOut) {
    Nodes();
    builder.MeshCollector("Bars", "Beam Collector")
        .ElementCollector("Bar", "B31")
        .Element(1, {1, 2})
        .Element(2, {3, 4});
    builder.Step("Step 1", kGeneral)
        .StepConstraint("Comp", "ComponentEnforcedDisplacementConstraint", "*BOUNDARY", "Comp")
        .Set("DOF1", 0.5)
        .Distribute({"DOF1"})
        .Location(0, 3, 0, {0.5})
        .Location(0, 1, 0, {0.5})
        .StepConstraint("Dir", "MagDirEnforcedDisplacementConstraint", "*BOUNDARY", "MagDir")
        .Distribute({"DOF3"})
        .Location(0, 4, 0, {1.0}, {1, 0, 0})
        .Location(0, 2, 0, {1.0}, {1, 0, 0})
        .StepConstraint("Hot", "FixedTemperature", "*BOUNDARY", "Temperature")
        .Distribute({"Temperature"})
        .Location(0, 3, 0, {50.0})
        .Location(0, 4, 0, {60.0})
        .StepConstraint("Table", "NodeIDTableFixedTemperature", "*BOUNDARY", "Temperature")
        .Distribute({"Temperature"})
        .Location(0, 4, 0, {50.0})
        .Location(0, 2, 0, {60.0});
    model = std::make_unique<FeModel>(master.get(), &beams, FeModel::kReadMode, "", "", "", "", "",
                                      "", nullptr, 0, false, 0, false, true);
    const std::vector<int> elements = {1};
    model->SetSubset(2, &elements, nullptr);
    model->GetFromORVIA(true, nullptr);
    const std::string text = History({1});
    const auto blockOf = [&](const std::string& name) {
        const std::size_t at = text.find("**%Comment " + name + " (");
        const std::size_t from = text.find("**%\n", at) + 4;
        return text.substr(from, text.find("**%", from) - from);
    };
    EXPECT_EQ(blockOf("Comp"),
              "*BOUNDARY\n"
              " NSET_ENFORCED_CONSTRAINT_1_DOF1_1_S1,         1,         1, 0.5\n"
              "*NSET, NSET=NSET_ENFORCED_CONSTRAINT_1_DOF1_1_S1\n"
              "         1\n");
    EXPECT_EQ(blockOf("Dir"), "*BOUNDARY\n          2, 1, 1,  1.\n");
    EXPECT_EQ(blockOf("Hot"), "");
    EXPECT_EQ(blockOf("Table"), "*BOUNDARY\n          2,         11,         11,  60.\n");
    EXPECT_EQ(counts, std::vector<int>{3});
    EXPECT_TRUE(skipped.empty());
}

// The amplitude name reaches the keyword line and the *AMPLITUDE block in the same deck-safe
// spelling; no host text adds a parameter or a line.
TEST_F(ConstraintHistoryTest, AmplitudeNamesAreDeckSafe) {
    Nodes();
    Ramp("Ramp,X=1\n*STEP");
    builder.Step("Step 1", kGeneral)
        .StepConstraint("Dir", "MagDirEnforcedDisplacementConstraint", "*BOUNDARY\n*STEP", "Dir")
        .Distribute({"DOF3"})
        .Location(0, 2, 0, {1.0}, {1, 0, 0});
    LocationTable("Dir", 0, "Ramp,X=1\n*STEP");
    LoadModel();
    EXPECT_EQ(Block(History({1})),
              "*BOUNDARY *STEP, AMPLITUDE=Ramp_X_1_*STEP\n"
              "          2, 1, 1,  1.\n"
              "*AMPLITUDE, Name=Ramp_X_1_*STEP, DEFINITION=TABULAR\n"
              " 0., 0., 1., 1.\n");
}

}  // namespace
