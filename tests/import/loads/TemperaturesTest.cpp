#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadRecordFixture.h"
#include "TestPaths.h"
#include "import/AbaqusImporter.h"

namespace {

// C3D8 element 1 on nodes 1-8; set PAIR (1, 2); amplitude RAMP.
const std::string kStructural = "structural.inp";
// DC3D8 bricks 10 and 12 on nodes 1-12 and more; set PAIR (1, 2); amplitude RAMP.
const std::string kThermal = "thermal.inp";

std::string StepOf(const std::string& procedure, const std::string& history) {
    return "*STEP\n" + procedure + "\n" + history + "*END STEP\n";
}

const std::string kTempLoad = "tempLoad | Temperature | ";
const std::string kTempTable = "NodeIDTableTempLoad | Node_ID_Table_TempLoad | ";
const std::string kFixed = "FixedTemperature | Fixed Temperature | ";
const std::string kFixedTable = "NodeIDTableFixedTemperature | Node_ID_Table_FixedTEmperature | ";

}  // namespace

// A deck of tests/data with a history, uploaded through the import driver.
class TemperaturesTest : public LoadRecordFixture {
  protected:
    PelmorOrvia::AbaqusImporter& Import(const std::string& modelFile, const std::string& history,
                                        bool selectiveAsField = false) {
        PelmorOrvia::AbaqusImporter& importer = Parse(
            Read(std::string(orvia_test::kTestDataDir) + "/import/loads/" + modelFile) + history);
        EXPECT_EQ(importer.Upload(false, false, selectiveAsField), 0);
        return importer;
    }
    // A thermal deck's *BOUNDARY blocks node by node: KESTI_CAE_IMPORT_LOAD_TABLE defined.
    void FixedTemperaturesNodeByNode() {
        db->Services().environment["KESTI_CAE_IMPORT_LOAD_TABLE"] = "0";
    }
};

// Node by node: equal temperatures of a block in one record, a node named again (in its block or
// in a later block of the step) taking the later temperature as the solver does; with an
// amplitude the temperature is the amplitude's table scaled by the value; a node the model lacks
// is skipped.
TEST_F(TemperaturesTest, TemperatureLoadsNodeByNode) {
    Import(kStructural, StepOf("*STATIC",
                               "*TEMPERATURE\nPAIR, 20.\n99, 20.\n5, 20.\n5, 30.\n"
                               "*TEMPERATURE, AMPLITUDE=RAMP\n1, 40.\n"));
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kTempLoad + "1 | distributionType=0 temperature=20 | Nodes: 2",
                             kTempLoad + "1 | distributionType=0 temperature=30 | Nodes: 5",
                             kTempLoad + "2 | distributionType=0 temperature=RAMP*40 | Nodes: 1",
                         }));
}

// As node-id tables: one record per block named by the manager, the table Table(position); a
// node named twice takes its last temperature (node 1, named again by the last block, leaves
// the first); the amplitude table scales the record.
TEST_F(TemperaturesTest, TemperatureLoadsAsNodeIdTables) {
    Import(kStructural,
           StepOf("*STATIC",
                  "*TEMPERATURE\nPAIR, 20.\n*TEMPERATURE\n5, 20.\n5, 30.\n99, 10.\n"
                  "*TEMPERATURE\n99, 10.\n*TEMPERATURE, AMPLITUDE=RAMP\n1, 40.\n"),
           true);
    const std::string table = "distributionType=17 DistributionField=Table(";
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kTempTable + "1 | " + table + "1)* temperature=1 | Nodes: 2",
                             kTempTable + "2 | " + table + "2)* temperature=1 | Nodes: 5",
                             kTempTable + "3 | " + table + "3)* temperature=1 | Nodes:",
                             kTempTable + "4 | " + table + "4)* temperature=RAMP* | Nodes: 1",
                         }));
    EXPECT_EQ(TableLine("Table(1)"), "Table(1) (0 -> 0): 2->20");
    EXPECT_EQ(TableLine("Table(2)"), "Table(2) (0 -> 0): 5->30");
    EXPECT_EQ(TableLine("Table(3)"), "Table(3) (0 -> 0):");
    EXPECT_EQ(TableLine("RAMP"), "RAMP (17 -> 3): 0->0 10->1");
}

// A thermal deck's *TEMPERATURE blocks make nothing.
TEST_F(TemperaturesTest, ThermalDecksMakeNoTemperatureLoads) {
    FixedTemperaturesNodeByNode();
    Import(kThermal, StepOf("*HEAT TRANSFER", "*TEMPERATURE\n1, 20.\n"), true);
    EXPECT_EQ(Records(), std::vector<std::string>{});
}

// Fixed temperatures node by node: the temperature is slot 1, whatever DOF range the line
// gives; a node whose lines never reach slot 1 is blank (-777777); node 7, held again by the
// step's later block, keeps only that block's temperature.
TEST_F(TemperaturesTest, FixedTemperaturesNodeByNode) {
    FixedTemperaturesNodeByNode();
    Import(kThermal, StepOf("*HEAT TRANSFER",
                            "*BOUNDARY\n7, 11, 11, 100.\n8, 2, 2, 5.\n"
                            "99, 11, 11, 100.\n*BOUNDARY, AMPLITUDE=RAMP\n"
                            "7, 11, 11, 50.\n"));
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kFixed + "1 | Temperature=-777777 | Nodes: 8",
                             kFixed + "2 | Temperature=RAMP*50 | Nodes: 7",
                         }));
}

// Fixed temperatures as node-id tables, named Imported_thermal_constraint(position): a node
// named twice takes its last temperature, in its block and in the step (the first block, all of
// it restated by the second, goes), and a line that leaves slot 1 unset gives none.
TEST_F(TemperaturesTest, FixedTemperaturesAsNodeIdTables) {
    Import(kThermal, StepOf("*HEAT TRANSFER",
                            "*BOUNDARY\n7, 11, 11, 100.\n7, 11, 11, 50.\n"
                            "*BOUNDARY\n7, 11, 11, 100.\n7, 2, 2, 5.\n8, 2, 2, 5.\n"
                            "*BOUNDARY, AMPLITUDE=RAMP\n1, 11, 11, 20.\n"));
    const std::string table = "distributionType=17 DistributionField=Table(";
    EXPECT_EQ(Records(true), (std::vector<std::string>{
                                 kFixedTable + "1 | Imported_thermal_constraint(1) | " + table +
                                     "1)* Temperature=1 | Nodes: 7",
                                 kFixedTable + "2 | Imported_thermal_constraint(2) | " + table +
                                     "2)* Temperature=RAMP* | Nodes: 1",
                             }));
    EXPECT_EQ(TableLine("Table(1)"), "Table(1) (0 -> 0): 7->100");
    EXPECT_EQ(TableLine("Table(2)"), "Table(2) (0 -> 0): 1->20");
    EXPECT_EQ(TableLine("RAMP"), "RAMP (17 -> 3): 0->0 10->1");
}

// Node sets of one block keep each their own temperature in the node-id table, in the model
// data as in a step.
TEST_F(TemperaturesTest, FixedTemperaturesOfNodeSetsInTheModelData) {
    Import(kThermal,
           "*BOUNDARY\nPAIR, 11, 11, 20.\n7, 11, 11, 100.\n" + StepOf("*HEAT TRANSFER", ""));
    EXPECT_EQ(TableLine("Table(1)"), "Table(1) (0 -> 0): 1->20 2->20 7->100");
}

TEST_F(TemperaturesTest, FixedTemperaturesOfNodeSetsInAStep) {
    Import(kThermal, StepOf("*HEAT TRANSFER", "*BOUNDARY\nPAIR, 11, 11, 20.\n7, 11, 11, 100.\n"));
    EXPECT_EQ(TableLine("Table(1)"), "Table(1) (0 -> 0): 1->20 2->20 7->100");
}

// The form of a thermal deck's *BOUNDARY blocks: tables when the customer default asks for them
// or KESTI_CAE_IMPORT_LOAD_TABLE is not defined at all, else node by node.
TEST_F(TemperaturesTest, TheEnvironmentChoosesTheFixedTemperatureForm) {
    const struct {
        const char* variable;
        bool fieldDefault;
        const std::string& type;
    } cases[] = {
        {nullptr, false, kFixedTable}, {"0", false, kFixed},       {"YES", false, kFixed},
        {"", false, kFixed},           {"YES", true, kFixedTable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable ? c.variable : "-") +
                     (c.fieldDefault ? " default" : ""));
        db->Services().environment.clear();
        db->Services().customerDefaults.clear();
        if (c.variable != nullptr) {
            db->Services().environment["KESTI_CAE_IMPORT_LOAD_TABLE"] = c.variable;
        }
        if (c.fieldDefault) {
            db->Services().customerDefaults["CAE_DefaultLBCFieldImport"] = true;
        }
        Import(kThermal, StepOf("*HEAT TRANSFER", "*BOUNDARY\n7, 11, 11, 100.\n"));
        const std::vector<std::string> records = Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].substr(0, c.type.size()), c.type);
    }
}
