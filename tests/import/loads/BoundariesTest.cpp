#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LoadRecordFixture.h"
#include "import/AbaqusImporter.h"
#include "import/loads/BoundaryRecipes.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/lbc/NodalConstraintCreator.h"
#include "support/CaughtException.h"

namespace {

const std::string kNodes = R"(*HEADING
boundaries
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 2., 0., 0.
4, 3., 0., 0.
5, 4., 0., 0.
6, 5., 0., 0.
*NSET, NSET=BASE
1, 2
*AMPLITUDE, NAME=RAMP
0., 0., 1., 1.
)";

const std::string kAxisymmetricNodes = R"(*HEADING
axisymmetric boundaries
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 1., 1., 0.
4, 0., 1., 0.
*ELEMENT, TYPE=CAX4, ELSET=RING
1, 1, 2, 3, 4
)";

const std::string kThermalNodes = R"(*HEADING
thermal boundaries
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 1., 1., 0.
4, 0., 1., 0.
5, 0., 0., 1.
6, 1., 0., 1.
7, 1., 1., 1.
8, 0., 1., 1.
*ELEMENT, TYPE=DC3D8, ELSET=BRICK
1, 1, 2, 3, 4, 5, 6, 7, 8
)";

std::string StepBlock(const std::string& history) {
    return "*STEP\n*STATIC\n" + history + "*END STEP\n";
}

const std::string kFree = "-777777";

std::string Dofs(const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += " DOF" + std::to_string(i + 1) + "=" + values[i];
    }
    return text + " CSYSOption=0";
}

}  // namespace

class BoundariesTest : public LoadRecordFixture {};

// The short forms and DOF ranges by the pattern of each node in its block (records of a block in
// recipe-name order); nodes of one pattern and values share a record; the same node in two
// blocks is in two records, the later block's DOFs taken from the earlier (node 1 keeps DOFs 2 to
// 6 of its ENCASTRE); a second value for a node's DOF in one block replaces the first, as the
// solver reads it; a missing node is skipped.
TEST_F(BoundariesTest, EachBlocksNodesBecomeConstraintsByTheirPattern) {
    LoadNodes(kNodes + StepBlock("*BOUNDARY\nBASE, ENCASTRE\n3, PINNED\n4, XSYMM\n5, 1, 3, 0.5\n"
                                 "6, 4, 6\n99, ENCASTRE\n*BOUNDARY\n1, 1, 1, 0.3\n1, 1, 1, 0.7\n"))
        .UploadBoundaries();
    const std::string user = "UserDefinedDisplacementConstraint | Generic constraint ";
    EXPECT_EQ(
        Records(),
        (std::vector<std::string>{
            user + " | 1 |" + Dofs({kFree, "0", "0", "0", "0", "0"}) + " | Nodes: 1",
            user + " | 1 |" + Dofs({"0", kFree, kFree, kFree, "0", "0"}) + " | Nodes: 4",
            user + " | 1 |" + Dofs({"0.5", "0.5", "0.5", kFree, kFree, kFree}) + " | Nodes: 5",
            "fixedConstraint | Fixed constraint | 1 |" + Dofs({"0", "0", "0", "0", "0", "0"}) +
                " | Nodes: 2",
            "fixedRotationConstraint | Fixed rotation constraint  | 1 |" +
                Dofs({kFree, kFree, kFree, "0", "0", "0"}) + " | Nodes: 6",
            "fixedTranslationConstraint | Fixed translation constraint  | 1 |" +
                Dofs({"0", "0", "0", kFree, kFree, kFree}) + " | Nodes: 3",
            user + " | 2 |" + Dofs({"0.7", kFree, kFree, kFree, kFree, kFree}) + " | Nodes: 1",
        }));
}

// A block with an amplitude between two plain ones: one enforced displacement per node and DOF
// ("DOF3" the table scaled by the value, "Local Axis" the DOF's direction); the blocks around it
// are nodal constraints as usual.
TEST_F(BoundariesTest, AnAmplitudeBlockBecomesEnforcedDisplacements) {
    LoadNodes(kNodes + StepBlock("*BOUNDARY\n1, ENCASTRE\n*BOUNDARY, AMPLITUDE=RAMP\n2, 1, 1, 2.\n"
                                 "3, 6, 6, 0.1\n*BOUNDARY\n4, PINNED\n"))
        .UploadBoundaries();
    const std::string enforced = "MagDirEnforcedDisplacementConstraint | Magnitude and direction";
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             enforced + " | 2 | DOF3=RAMP*2 Local Axis=1,0,0 | Nodes: 2",
                             enforced + " | 2 | DOF3=RAMP*0.1 Local Axis=0,0,1 | Nodes: 3",
                             "fixedConstraint | Fixed constraint | 1 |" +
                                 Dofs({"0", "0", "0", "0", "0", "0"}) + " | Nodes: 1",
                             "fixedTranslationConstraint | Fixed translation constraint  | 3 |" +
                                 Dofs({"0", "0", "0", kFree, kFree, kFree}) + " | Nodes: 4",
                         }));
    EXPECT_EQ(TableLine("RAMP"), "RAMP (17 -> 30): 0->0 1->1");
}

// Axisymmetric recipes: DOFs 1 and 2 fixed is "Fixed"; ENCASTRE is a generic single point.
TEST_F(BoundariesTest, AxisymmetricDecksUseTheirOwnRecipes) {
    LoadNodes(kAxisymmetricNodes + StepBlock("*BOUNDARY\n1, 1, 2\n2, ENCASTRE\n"))
        .UploadBoundaries();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "AxiXYUserDefinedDisplacementConstraint | Generic single point | "
                             "1 |" +
                                 Dofs({"0", "0", "0", "0", "0", "0"}) + " | Nodes: 2",
                             "fixedConstraint | Fixed | 1 |" +
                                 Dofs({"0", "0", kFree, kFree, kFree, kFree}) + " | Nodes: 1",
                         }));
}

// The recipes are registered once per import: a second registration is refused by the creator.
TEST_F(BoundariesTest, RecipesAreRegisteredOncePerImport) {
    LoadNodes(kNodes + StepBlock("*BOUNDARY\n1, ENCASTRE\n")).UploadBoundaries();
    auto creator = model->GetLbcManager().GetNodalConstraintCreator();
    EXPECT_EQ(CatchException([&] { PelmorOrvia::AddBoundaryRecipes(*creator); }).what,
              "Non-unique nodal constraint recipe!\n");
}

// A thermal deck makes no displacement constraint; the fixed-temperature form follows the
// customer default and whether KESTI_CAE_IMPORT_LOAD_TABLE is defined at all.
TEST_F(BoundariesTest, ThermalDecksGoToTheFixedTemperatureForm) {
    PelmorOrvia::AbaqusImporter& importer =
        LoadNodes(kThermalNodes + StepBlock("*BOUNDARY\n1, 11, 11, 100.\n"));
    EXPECT_EQ(importer.GetAnalysisType(), "Thermal");
    EXPECT_EQ(importer.UploadBoundaries(), 0);
    EXPECT_EQ(Records(), std::vector<std::string>{
                             "NodeIDTableFixedTemperature | Node_ID_Table_FixedTEmperature | 1 | "
                             "distributionType=17 DistributionField=Table(1)* Temperature=1 | "
                             "Nodes: 1"});
    EXPECT_EQ(model->GetLbcManager().GetNodalConstraintCreator()->NumRecordedDofs(), 0);

    const struct {
        const char* fieldDefault;
        const char* variable;
        bool tables;
    } cases[] = {
        {nullptr, nullptr, true}, {nullptr, "", false},  {nullptr, "0", false},
        {"false", nullptr, true}, {"false", "1", false}, {"true", "1", true},
        {"true", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fieldDefault ? c.fieldDefault : "-") + " " +
                     (c.variable ? c.variable : "-"));
        db->Services().customerDefaults.clear();
        db->Services().environment.clear();
        if (c.fieldDefault != nullptr) {
            db->Services().customerDefaults["CAE_DefaultLBCFieldImport"] =
                std::string(c.fieldDefault) == "true";
        }
        if (c.variable != nullptr) {
            db->Services().environment["KESTI_CAE_IMPORT_LOAD_TABLE"] = c.variable;
        }
        EXPECT_EQ(PelmorOrvia::FixedTemperaturesAsTables(), c.tables);
    }
}

// Every DOF a *BOUNDARY line may give, in a structural and in a heat-transfer step: the DOFs the
// model holds are taken, every other one is named by its own number (a temperature only as DOF
// 11, or DOF 0, which ccx reads as the temperature), never held as another DOF.
TEST_F(BoundariesTest, EveryDofIsHeldOrNamedByItsNumber) {
    for (const bool heat : {false, true}) {
        for (int dof = 0; dof <= 12; ++dof) {
            SCOPED_TRACE((heat ? "heat, DOF " : "structural, DOF ") + std::to_string(dof));
            TearDown();
            SetUp();
            const std::string line =
                "*BOUNDARY\n3, " + std::to_string(dof) + ", " + std::to_string(dof) + ", 0.1\n";
            LoadNodes(heat ? kThermalNodes + "*STEP\n*HEAT TRANSFER, STEADY STATE\n" + line +
                                 "*END STEP\n"
                           : kNodes + StepBlock(line))
                .UploadBoundaries();
            const bool temperature = dof == 0 || dof == 11;
            const bool held = heat ? temperature : dof >= 1 && dof <= 6;
            const std::string named = "*BOUNDARY line left out: it names " +
                                      (temperature ? std::string("a temperature (DOF 11)")
                                                   : "DOF " + std::to_string(dof)) +
                                      (heat ? ", which a heat-transfer model does not hold"
                                            : ", which a structural model does not hold");
            const std::string listing = Listing();
            EXPECT_EQ(listing.find(named) != std::string::npos, !held) << listing;
            const std::vector<std::string> records = Records();
            const bool onNode = std::any_of(records.begin(), records.end(), [](const auto& r) {
                return r.size() >= 8 && r.compare(r.size() - 8, 8, "Nodes: 3") == 0;
            });
            EXPECT_EQ(onNode, held) << ::testing::PrintToString(records);
        }
    }
}
