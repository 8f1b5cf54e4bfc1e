// Prescribed nodal temperatures: the *TEMPERATURE blocks of a structural deck (temperature
// loads) and the *BOUNDARY blocks of a thermal deck (fixed temperatures, the temperature of a
// node being its DOF slot 1). Each comes node by node or as one node-id table record per block;
// the per-entity policy is set before every add. Values are stored as read (no unit or BTU
// factor).
//
//   form                    neutral name / subtype                        category, name
//   temperature, per node   "tempLoad" / "Temperature"                    load, by the manager
//   temperature, table      "NodeIDTableTempLoad" / "Node_ID_Table_TempLoad"  load, by the manager
//   fixed, per node         "FixedTemperature" / "Fixed Temperature"      constraint, by the
//   manager fixed, table            "NodeIDTableFixedTemperature" /               constraint,
//                           "Node_ID_Table_FixedTEmperature" Imported_thermal_constraint(p)
//
// Per node: one add per target node the model has; a temperature load carries
// "distributionType" 0 and "temperature", a fixed temperature "Temperature" alone (-777777 when
// no line of the block reaches slot 1); with the block's amplitude the property is the
// amplitude table ("time" -> the property's name, quantity Temperature) scaled by the value.
//
// Table: one record per block with a temperature (even when the model has none of its nodes), tag
// and name number p = the block position, "distributionType" 17, "DistributionField" = the
// node-id table "Table(p)" ("node_id" -> "Temperature_scale") and the scale property
// ("temperature" for loads, "Temperature" for fixed temperatures) = the block's amplitude table
// (made first, "time" -> the scale property's name, quantity Temperature) or 1.0. A node named
// more than once takes the last temperature given to it: temperatures do not add. An unset slot
// 1 gives no temperature, so a node whose lines never reach it has no row.

#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/loads/BlockTargets.h"
#include "import/loads/LoadImport.h"
#include "import/loads/NodeIdTotals.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

namespace {

// One kind of prescribed temperature: its block queries and records.
struct TemperatureKind {
    const BlockQueries& queries;
    bool (abrHistory::*hasAmplitude)(int n);
    std::string (abrHistory::*amplitudeName)(int n);
    LoadRecordType perNode;
    // The per-node property list: "distributionType" 0 first or not.
    bool perNodeDistribution;
    const char* perNodeProperty;
    LoadRecordType table;
    // The table record's scale property, also the amplitude table's dependent variable.
    const char* scaleProperty;
    // The table record's name text; empty: the manager names it.
    const char* tableRecordName;
};

const TemperatureKind kTemperatureLoads = {
    kTemperatureQueries,
    &abrHistory::TemperatureHasAmplitude,
    &abrHistory::TemperatureAmplitudeName,
    {LbcTypes::kTempLoad, "*TEMPERATURE", "Temperature", eLOAD},
    true,
    LbcNames::kTempLoadTemperature,
    {LbcTypes::kNodeIDTableTempLoad, "*TEMPERATURE", "Node_ID_Table_TempLoad", eLOAD},
    LbcNames::kTempLoadTemperature,
    ""};

const TemperatureKind kFixedTemperatures = {
    kBoundaryQueries,
    &abrHistory::BoundaryHasAmplitude,
    &abrHistory::BoundaryAmplitudeName,
    {LbcTypes::kFixedTemperature, "*BOUNDARY", "Fixed Temperature", eCONSTRAINT},
    false,
    LbcNames::kTemperature,
    {LbcTypes::kNodeIDTableFixedTemperature, "*BOUNDARY", "Node_ID_Table_FixedTEmperature",
     eCONSTRAINT},
    LbcNames::kTemperature,
    "Imported_thermal_constraint"};

int UploadPerNode(AbaqusImporter& importer, const TemperatureKind& kind) {
    abrHistory& history = importer.history;
    NodeManager& nodes = importer.model->GetNodeManager();
    LbcManager& lbcs = importer.model->GetLbcManager();
    const int count = (history.*kind.queries.blocks)();
    for (int n = 1; n <= count; ++n) {
        const BlockTargets block = ReadBlockTargets(history, kind.queries, n);
        Table* amplitude = nullptr;
        if (block.Size() > 0 && (history.*kind.hasAmplitude)(n)) {
            const std::string name = (history.*kind.amplitudeName)(n);
            amplitude =
                AddAmplitudeTable(importer.model->GetFieldsManager(), name, history, name,
                                  {FieldVariable(kind.perNodeProperty, kTemperatureQuantity)},
                                  [](double a) { return Table::Row{a}; });
        }
        for (std::size_t k = 0; k < block.Size(); ++k) {
            if (!ModelHasNode(nodes, block.ids[k])) {
                continue;
            }
            Attributes attributes;
            if (kind.perNodeDistribution) {
                attributes.SetInteger(LbcNames::kDistributionType, 0);
            }
            SetValueOrScaledTable(attributes, kind.perNodeProperty, block.Value(k), amplitude);
            TargetSet target(TargetSet::kNodes, std::vector<int>{block.ids[k]});
            AddPerEntityRecord(lbcs, kind.perNode, block.position, attributes, target);
        }
    }
    return 0;
}

int UploadTables(AbaqusImporter& importer, const TemperatureKind& kind) {
    abrHistory& history = importer.history;
    FieldsManager& fields = importer.model->GetFieldsManager();
    NodeManager& nodes = importer.model->GetNodeManager();
    LbcManager& lbcs = importer.model->GetLbcManager();
    const int count = (history.*kind.queries.blocks)();
    for (int n = 1; n <= count; ++n) {
        Table* amplitude = nullptr;
        if ((history.*kind.hasAmplitude)(n)) {
            const std::string name = (history.*kind.amplitudeName)(n);
            amplitude = AddAmplitudeTable(fields, name, history, name,
                                          {FieldVariable(kind.scaleProperty, kTemperatureQuantity)},
                                          [](double a) { return Table::Row{a}; });
        }
        const BlockTargets block = ReadBlockTargets(history, kind.queries, n);
        if (block.Size() == 0) {
            continue;
        }
        NodeIdTotals temperatures(1);
        for (std::size_t k = 0; k < block.Size(); ++k) {
            const double temperature = block.Value(k);
            if (!IsUnsetValue(temperature)) {
                temperatures.Set(block.ids[k], &temperature);
            }
        }
        // A block none of whose lines gives a temperature (each line left out and named, say a
        // heat-transfer deck's *BOUNDARY on DOFs 1 to 3) prescribes nothing: no record, which
        // the export could only name as a constraint without geometry.
        if (temperatures.Size() == 0) {
            continue;
        }
        const std::vector<std::size_t> entries = EntriesInModel(temperatures, nodes);
        Attributes attributes;
        attributes.SetInteger(LbcNames::kDistributionType, 17);
        attributes.SetTable(LbcNames::kDistributionField,
                            AddNodeIdTable(fields, NumberedName("Table", block.position),
                                           {"Temperature_scale"}, temperatures, entries));
        SetNodeIdTableScale(attributes, kind.scaleProperty, amplitude);
        TargetSet target = NodeSetOf(temperatures, entries);
        const std::string name = *kind.tableRecordName == '\0'
                                     ? std::string()
                                     : NumberedName(kind.tableRecordName, block.position);
        AddPerEntityRecord(lbcs, kind.table, block.position, attributes, target, name);
    }
    return 0;
}

}  // namespace

int AbaqusImporter::UploadTemperatures() {
    return UploadPerNode(*this, kTemperatureLoads);
}

int AbaqusImporter::UploadTemperatureTables() {
    return UploadTables(*this, kTemperatureLoads);
}

int AbaqusImporter::UploadFixedTemperatures() {
    return UploadPerNode(*this, kFixedTemperatures);
}

int AbaqusImporter::UploadFixedTemperatureTables() {
    return UploadTables(*this, kFixedTemperatures);
}

}  // namespace PelmorOrvia
