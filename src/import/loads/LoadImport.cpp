/*
 * Turns the values of a deck block into the tables, attributes, node sets and records that the
 * load converters hand to the managers. For node-id tables, a converter collects its targets in a
 * NodeIdTotals, gets from EntriesInModel the places to keep, and gives that one list to both
 * AddNodeIdTable and NodeSetOf, so table rows and target nodes agree in content and order. For
 * amplitudes, the flat deck values become points and then one table row per point. Nothing is kept
 * here between calls: results go into the managers and attributes passed in.
 */
#include "import/loads/LoadImport.h"

#include "import/AbaqusImporter.h"
#include "import/loads/NodeIdTotals.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/lbc/ImportPolicy.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/history/abrHistory.h"

namespace PelmorOrvia {

namespace {

constexpr int kPlainTableType = 0;
// Rectangular, cylindrical and spherical systems: "CSYSOption" is the type + 1.
constexpr int kLastLocalSystemType = 2;

}  // namespace

bool AbaqusImporter::IsNodeInList(int nodeId, const NodeIdTotals& list) {
    return list.Contains(nodeId);
}

void SetPerEntityPolicy(LbcManager& lbcs, const std::string& neutralName) {
    lbcs.SetImportPolicy(neutralName, eSAME_ATTRIBUTES, eALLOW_DUPLICATES);
}

void SetNodeIdTablePolicy(LbcManager& lbcs, const std::string& neutralName) {
    lbcs.SetImportPolicy(neutralName, ADDITIVE, eALLOW_DUPLICATES, {});
}

int AddPerEntityRecord(LbcManager& lbcs, const LoadRecordType& type, int tag,
                       const Attributes& attributes, TargetSet& targets, const std::string& name) {
    // Set on each call, so a converter that adds its records through here needs no policy call of
    // its own.
    SetPerEntityPolicy(lbcs, type.neutralName);
    return lbcs.AddToTargetSet(name, type.neutralName, type.card, type.subtype, tag, type.category,
                               attributes, targets);
}

std::string NumberedName(const std::string& text, const std::string& number) {
    return text + "(" + number + ")";
}

std::string NumberedName(const std::string& text, int number) {
    return NumberedName(text, std::to_string(number));
}

void SetLocalSystem(CsysManager& systems, int label, Attributes& attributes) {
    if (label < 1) {
        attributes.SetInteger(LbcNames::kCSYSOption, 0);
        return;
    }
    // Looked up before any attribute is set, so an unknown label throws and leaves the attributes
    // as they were.
    const int type = systems.FindByLabel(label)->GetType();
    if (type >= 0 && type <= kLastLocalSystemType) {
        attributes.SetInteger(LbcNames::kCSYSOption, type + 1);
    }
    attributes.SetInteger(LbcNames::kLocalCsys, label);
}

bool ModelHasNode(const NodeManager& nodes, int nodeId) {
    return nodeId >= 1 && nodes.HasNode(nodeId);
}

int DisplacementSystemLabel(NodeManager& nodes, int nodeId) {
    return nodes.Find(nodeId).GetDisplacementCsysId();
}

// The node must be in the model, because the label look-up throws otherwise; filtering with
// ModelHasNode or EntriesInModel first meets this.
void SetNodeLocalSystem(NodeManager& nodes, CsysManager& systems, int nodeId,
                        Attributes& attributes) {
    SetLocalSystem(systems, DisplacementSystemLabel(nodes, nodeId), attributes);
}

std::vector<AmplitudePoint> AmplitudePoints(const std::vector<double>& values) {
    // The integer division sets the number of points: the five values 0, 0, 1, 0.5, 2 give (0, 0)
    // and (1, 0.5), and an empty list gives no points.
    std::vector<AmplitudePoint> points(values.size() / 2);
    for (std::size_t k = 0; k < points.size(); ++k) {
        points[k] = {values[2 * k], values[2 * k + 1]};
    }
    return points;
}

Table* AddAmplitudeTable(FieldsManager& fields, const std::string& tableName,
                         const std::vector<double>& values,
                         const Table::Variables& dependentVariables,
                         const AmplitudeRow& dependentRow) {
    // The two lists are filled in step, so row k of the times belongs to row k of the dependent
    // values.
    Table::Rows times;
    Table::Rows rows;
    for (const AmplitudePoint& point : AmplitudePoints(values)) {
        times.push_back({point.time});
        // The callback decides the row's width, so it must return one number for each of the
        // dependent variables, in their order.
        rows.push_back(dependentRow(point.amplitude));
    }
    return fields.AddField(tableName, {FieldVariable("time", kTimeQuantity)}, dependentVariables,
                           times, rows, kSimulationContext, kPlainTableType, false);
}

Table* AddAmplitudeTable(FieldsManager& fields, const std::string& tableName,
                         const abrHistory& history, const std::string& amplitudeName,
                         const Table::Variables& dependentVariables,
                         const AmplitudeRow& dependentRow) {
    return AddAmplitudeTable(fields, tableName, history.AmplitudeValues(amplitudeName.c_str()),
                             dependentVariables, dependentRow);
}

Table* BlockAmplitudeTable(AbaqusImporter& importer, int kind, int n, const char* variable,
                           int quantity) {
    abrHistory& history = importer.history;
    if (!history.HasAmplitude(kind, n)) {
        return nullptr;
    }
    const std::string name = history.AmplitudeName(kind, n);
    // The rows hold the bare amplitude; the block's magnitude comes in later, when the table is
    // set on a record with its value.
    return AddAmplitudeTable(importer.model->GetFieldsManager(), name, history, name,
                             {FieldVariable(variable, quantity)},
                             [](double a) { return Table::Row{a}; });
}

void SetValueOrScaledTable(Attributes& attributes, const char* name, double value,
                           Table* amplitude) {
    // With a value of 200, a row of amplitude 0.5 stands for 100. A blank value is a marker and
    // not a number to scale by, so it takes the plain branch even when there is a table.
    if (amplitude != nullptr && !IsUnsetValue(value)) {
        attributes.SetTableWithValues(name, amplitude, {value});
    } else {
        attributes.SetDouble(name, value);
    }
}

// The results are places in the totals, not node ids: for the ids 7, 900, 12 with 900 not in the
// model they are 0 and 2.
std::vector<std::size_t> EntriesInModel(const NodeIdTotals& totals, const NodeManager& nodes) {
    std::vector<std::size_t> entries;
    for (std::size_t entry = 0; entry < totals.Size(); ++entry) {
        if (ModelHasNode(nodes, totals.Ids()[entry])) {
            entries.push_back(entry);
        }
    }
    return entries;
}

Table* AddNodeIdTable(FieldsManager& fields, const std::string& name,
                      const std::vector<std::string>& dependentNames, const NodeIdTotals& totals,
                      const std::vector<std::size_t>& entries) {
    Table::Variables dependent;
    // Column k of the sums stands under name k, so there must be as many names as the totals have
    // values per node.
    for (const std::string& dependentName : dependentNames) {
        dependent.emplace_back(dependentName, kUnitlessQuantity);
    }
    Table::Rows ids;
    Table::Rows sums;
    for (const std::size_t entry : entries) {
        // Table cells are doubles, which hold a 32-bit node id exactly.
        ids.push_back({static_cast<double>(totals.Ids()[entry])});
        sums.push_back(totals.Sums(entry));
    }
    return fields.AddField(name, {FieldVariable("node_id", kUnitlessQuantity)}, dependent, ids,
                           sums, kSimulationContext, kPlainTableType, false);
}

// The entries must come from these same totals, since they index the ids without a range check.
TargetSet NodeSetOf(const NodeIdTotals& totals, const std::vector<std::size_t>& entries) {
    std::vector<int> ids;
    ids.reserve(entries.size());
    for (const std::size_t entry : entries) {
        ids.push_back(totals.Ids()[entry]);
    }
    return TargetSet(TargetSet::kNodes, ids);
}

// The node values are already in the node-id table's rows, so the amplitude table is set without a
// value of its own, and 1.0 leaves the rows unscaled.
void SetNodeIdTableScale(Attributes& attributes, const std::string& name, Table* amplitude) {
    if (amplitude != nullptr) {
        attributes.SetTable(name, amplitude);
    } else {
        attributes.SetDouble(name, 1.0);
    }
}

}  // namespace PelmorOrvia
