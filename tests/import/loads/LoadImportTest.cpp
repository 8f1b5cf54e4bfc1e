/*
 * Checks the helper functions that turn parsed load data into tables, node sets, attributes and
 * load records, one helper group per test. The fixture puts four nodes into the model, and one of
 * them refers to a local coordinate system that only the test needing it creates. Results are read
 * back through the model's managers, so a test covers both what a helper returns and what it
 * stores. The last test needs no model and checks plain string helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImportModelFixture.h"
#include "import/AbaqusImporter.h"
#include "import/loads/LoadImport.h"
#include "import/loads/NodeIdTotals.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/Table.h"
#include "pelmor_api/values/TargetSet.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::LoadRecordType;
using PelmorOrvia::NodeIdTotals;
using PelmorOrvia::Table;
using PelmorOrvia::TargetSet;

class LoadImportTest : public ImportModelFixture {
  protected:
    // Node 7 alone carries 5 as its system label; nodes 1 to 3 carry 0 and count as global. All
    // sit at the origin because the tests here look at ids and systems, not positions.
    LoadImportTest() {
        Parse(BrickDeckText());
        for (int id : {1, 2, 3, 7}) {
            const double xyz[3] = {0.0, 0.0, 0.0};
            model->GetNodeManager().Add(id, xyz, Attributes(), 0, id == 7 ? 5 : 0, false);
        }
    }
    // The ids come out in the set's own iteration order, not the order of insertion, so expected
    // lists are written ascending.
    std::vector<int> Ids(const TargetSet& set) {
        std::vector<int> ids;
        for (const TargetSet::Item& item : set.GetNodes()) {
            ids.push_back(item.first);
        }
        return ids;
    }
};

// Unique ids in order of first appearance with their values summed; rows only for the nodes the
// model has, and the node set of those.
TEST_F(LoadImportTest, NodeIdTablesSumRepeatedNodesAndKeepModelNodes) {
    // Each node id accumulates three values, matching the three dependent columns of the table
    // built further down.
    NodeIdTotals totals(3);
    const struct {
        int node;
        double values[3];
        bool seen;
    } targets[] = {{7, {10, 0, 0}, false},
                   {2, {1, 1, 1}, false},
                   {99, {5, 5, 5}, false},
                   {7, {0, 20, 0}, true}};
    // Membership is asked before the add, so the first 7 is still unknown and the second is found.
    // Swapping the two calls would make every row report seen.
    for (const auto& target : targets) {
        EXPECT_EQ(PelmorOrvia::AbaqusImporter::IsNodeInList(target.node, totals), target.seen);
        totals.Add(target.node, target.values);
    }
    EXPECT_EQ(totals.Ids(), (std::vector<int>{7, 2, 99}));
    // Entry 0 is node 7, whose two rows add up per component: 10+0, 0+20, 0+0.
    EXPECT_EQ(totals.Sums(0), (std::vector<double>{10, 20, 0}));

    // The entries are positions in the totals, not node ids: 7 is at 0 and 2 is at 1, while 99 at
    // position 2 is dropped because the model has no such node.
    const std::vector<std::size_t> entries = EntriesInModel(totals, model->GetNodeManager());
    EXPECT_EQ(entries, (std::vector<std::size_t>{0, 1}));
    Table* table = PelmorOrvia::AddNodeIdTable(model->GetFieldsManager(),
                                               PelmorOrvia::NumberedName("Table", 4),
                                               {"Sx", "Sy", "Sz"}, totals, entries);
    EXPECT_EQ(table, model->GetFieldsManager().Find("Table(4)", 1));
    EXPECT_EQ(table->NumRows(), 2);
    EXPECT_EQ(table->GetIndependentValues(0), (Table::Row{7}));
    EXPECT_EQ(table->GetDependentValues(0), (Table::Row{10, 20, 0}));
    EXPECT_EQ(table->GetDependentValues(1), (Table::Row{1, 1, 1}));
    EXPECT_EQ(table->NumDependentVariables(), 3);
    // The table keeps the order of first appearance (7, then 2), but the node set lists the same
    // nodes ascending. Row numbers must therefore not be used as positions in the set.
    EXPECT_EQ(Ids(PelmorOrvia::NodeSetOf(totals, entries)), (std::vector<int>{2, 7}));

    Attributes scale;
    // Without a table the scale falls back to the plain number 1.0; with one, the attribute refers
    // to the table itself.
    PelmorOrvia::SetNodeIdTableScale(scale, "ScalingForce", nullptr);
    PelmorOrvia::SetNodeIdTableScale(scale, "ScalingMoment", table);
    EXPECT_EQ(scale.GetDouble("ScalingForce"), 1.0);
    EXPECT_EQ(scale.GetTable("ScalingMoment"), table);
}

// Per-entity adds of one block join equal records; the same values in another block (another
// tag) stay apart; a node-id table policy is accepted without property names.
TEST_F(LoadImportTest, PerEntityRecordsJoinWithinABlockOnly) {
    PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
    const LoadRecordType force{"ComponentForceField", "*CLOAD", "Components", PelmorOrvia::eLOAD};
    // Each pair is block number and node id. The force is 10 throughout, so only the block can
    // keep records apart.
    for (const auto& add : {std::pair<int, int>{1, 1}, {1, 2}, {1, 3}, {2, 1}}) {
        Attributes attributes;
        attributes.SetDouble("Fx", 10.0);
        TargetSet node(TargetSet::kNodes, std::vector<int>{add.second});
        PelmorOrvia::AddPerEntityRecord(lbcs, force, add.first, attributes, node);
    }
    // Four adds leave two records: nodes 1, 2 and 3 of block 1 share the first, and node 1 of
    // block 2 gets its own although its force is equal.
    ASSERT_EQ(lbcs.NumLbcs(), 2);
    EXPECT_EQ(Ids(lbcs.GetRecord(0).targetSets[0]), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lbcs.GetRecord(0).tag, 1);
    EXPECT_EQ(Ids(lbcs.GetRecord(1).targetSets[0]), (std::vector<int>{1}));
    EXPECT_EQ(lbcs.GetRecord(1).tag, 2);
    EXPECT_NO_THROW(PelmorOrvia::SetNodeIdTablePolicy(lbcs, "NodeIDTableForce"));
}

// "CSYSOption" is the local system's type + 1 with "Local Csys" its label; a global node gets
// "CSYSOption" 0 alone.
TEST_F(LoadImportTest, NodeLocalSystemsGiveTheirTypeAndLabel) {
    // Label 5 is the one node 7 refers to, and type 1 is what makes the expected option 1 + 1 = 2.
    model->GetCsysManager().Add(5, 1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    Attributes global;
    PelmorOrvia::SetNodeLocalSystem(model->GetNodeManager(), model->GetCsysManager(), 1, global);
    Attributes local;
    PelmorOrvia::SetNodeLocalSystem(model->GetNodeManager(), model->GetCsysManager(), 7, local);
    // A size of one proves that no "Local Csys" entry was written for the global node.
    EXPECT_EQ(global.Size(), 1);
    EXPECT_EQ(global.GetInteger("CSYSOption"), 0);
    EXPECT_EQ(local.GetInteger("CSYSOption"), 2);
    EXPECT_EQ(local.GetInteger("Local Csys"), 5);
}

TEST_F(LoadImportTest, AmplitudeTablesTakePairsAndDropAnUnpairedTime) {
    // The flat list reads as time, amplitude pairs: (0, 0) and (1, 1), with the trailing 2 left
    // over. The function maps each amplitude to a row of dependent values, so amplitude 1 gives 3.
    Table* table =
        PelmorOrvia::AddAmplitudeTable(model->GetFieldsManager(), "A", {0, 0, 1, 1, 2},
                                       {PelmorOrvia::FieldVariable("Scaleforce", 65)},
                                       [](double amplitude) { return Table::Row{amplitude * 3}; });
    ASSERT_EQ(table->NumRows(), 2);
    EXPECT_EQ(table->GetIndependentValues(1), (Table::Row{1}));
    EXPECT_EQ(table->GetDependentValues(1), (Table::Row{3}));
    // The independent quantity is not passed in above, so it is set by the helper, whereas 65
    // comes from the given field variable.
    EXPECT_EQ(table->GetIndependentQuantity(0), 17);
    EXPECT_EQ(table->GetDependentQuantity(0), 65);
    EXPECT_EQ(table->GetContext(), 1);
    // An empty list and a lone time both give no points.
    EXPECT_EQ(PelmorOrvia::AmplitudePoints({}).size(), 0u);
    EXPECT_EQ(PelmorOrvia::AmplitudePoints({4}).size(), 0u);
}

TEST(LoadImportNamesTest, AnalysisTypesAndNumberedNames) {
    EXPECT_EQ(PelmorOrvia::IsStructuralAnalysis("Structural"), true);
    EXPECT_EQ(PelmorOrvia::IsStructuralAnalysis("Axisymmetric Structural"), true);
    // The match is case-sensitive.
    EXPECT_EQ(PelmorOrvia::IsStructuralAnalysis("structural"), false);
    EXPECT_EQ(PelmorOrvia::IsStructuralAnalysis("Thermal"), false);
    EXPECT_EQ(PelmorOrvia::IsAxisymmetricStructural("Structural"), false);
    // The suffix may be a number or a string, and both end up in parentheses.
    EXPECT_EQ(PelmorOrvia::NumberedName("Imported_gravity", 3), "Imported_gravity(3)");
    EXPECT_EQ(PelmorOrvia::NumberedName("Table", "4_3"), "Table(4_3)");
}

}  // namespace
