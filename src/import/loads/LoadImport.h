#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "import/AmplitudeHold.h"
#include "import/AnalysisType.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcCategory.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

// The context the import creates its load tables in: the simulation.
constexpr int kSimulationContext = 1;

class AbaqusImporter;
class Attributes;
class abrHistory;
class CsysManager;
class FieldsManager;
class LbcManager;
class NodeIdTotals;
class NodeManager;
class TargetSet;

// What every load and boundary-condition converter of the import shares.
//
// Blocks. A converter addresses a block by its kind and its index n (1-based among the blocks of
// that kind over all steps) and reads it through the history's queries. The block position
// (1-based among all load and boundary-condition blocks of all steps, in deck order) is the tag
// of every record made from the block: the step upload places a record into the step holding
// the load or constraint block of that position, and carries it on into later steps when its
// card is the plain keyword ("*CLOAD", "*DLOAD" ...).
//
// Records. One LbcManager add per record: a LoadRecordType (neutral name, card, subtype,
// category), the tag, a fresh attribute list and a fresh target set. An empty name lets the
// manager name the record (subtype, "_", a number); a name a converter gives is NumberedName's
// "Imported_gravity(3)" form.
//
// Policies, set for the neutral name before every add:
//   per-entity    eSAME_ATTRIBUTES, eALLOW_DUPLICATES: equal records (card, subtype, tag,
//                 category, target kinds, attributes) join their targets, so the nodes or faces
//                 of one block with equal values end in one record, and equal values in two
//                 blocks in two records (their tags differ)
//   node-id table ADDITIVE, eALLOW_DUPLICATES, no property names
//
// Common properties: "distributionType" (0 node by node, 5 per face or edge, 17 node-id table),
// "DistributionField" (the node-id table), "CSYSOption" (0 global, 1-3 rectangular,
// cylindrical, spherical local system) with "Local Csys" (its label; absent for 0).
//
// Missing entities: ids the model lacks are skipped silently; a block whose ids are all missing
// makes no record.
struct LoadRecordType {
    std::string neutralName;
    std::string card;
    std::string subtype;
    LbcCategory category = eLOAD;
};

// The two import policies.
void SetPerEntityPolicy(LbcManager& lbcs, const std::string& neutralName);
void SetNodeIdTablePolicy(LbcManager& lbcs, const std::string& neutralName);

// Sets the per-entity policy of the type's neutral name and adds the record; answers the id of
// the record that took the targets.
int AddPerEntityRecord(LbcManager& lbcs, const LoadRecordType& type, int tag,
                       const Attributes& attributes, TargetSet& targets,
                       const std::string& name = std::string());

// text + "(" + number + ")": "Imported_gravity(3)", "Table(4_3)".
// A plain pressure of the magnitude on one face of an element (the host's face, from 0): the
// record the face-pressure converter makes for it (DistributedLoads.cpp), tag = position.
void AddFacePressure(LbcManager& lbcs, int position, int element, int hostFace, double magnitude);

std::string NumberedName(const std::string& text, const std::string& number);
std::string NumberedName(const std::string& text, int number);

// "CSYSOption" and "Local Csys" of a coordinate-system label: below 1, "CSYSOption" 0 alone;
// else the system of that label (CsysManager::FindByLabel, which throws for an unknown label)
// gives "CSYSOption" = its type + 1 for the types 0 to 2 (none for another type) and "Local
// Csys" = the label.
void SetLocalSystem(CsysManager& systems, int label, Attributes& attributes);
// Whether the model has the node; an id below 1 (which no node has) is never looked up.
bool ModelHasNode(const NodeManager& nodes, int nodeId);
// The node's displacement coordinate-system label (NodeManager::Find throws for an unknown id).
int DisplacementSystemLabel(NodeManager& nodes, int nodeId);
// SetLocalSystem of the node's displacement system.
void SetNodeLocalSystem(NodeManager& nodes, CsysManager& systems, int nodeId,
                        Attributes& attributes);

// Amplitude tables. The amplitude's values in deck order taken as (time, amplitude) pairs; an
// odd last value (a time without its amplitude) is dropped.
struct AmplitudePoint {
    double time = 0.0;
    double amplitude = 0.0;
};
std::vector<AmplitudePoint> AmplitudePoints(const std::vector<double>& values);

// The amplitude table of a block naming the amplitude (which HoldOfAmplitude holds), made once
// per block (blocks naming one amplitude each get a table of the table name): one independent
// variable "time" (Time), the dependent variables given, one row per pair: (time) ->
// dependentRow(amplitude). Context 1, type 0, no repeated-row check.
// The converters pass the history and the amplitude's name (the values of the amplitude, which
// the history marks used); the table is made of the values.
using AmplitudeRow = std::function<Table::Row(double amplitude)>;
Table* AddAmplitudeTable(FieldsManager& fields, const std::string& tableName,
                         const abrHistory& history, const std::string& amplitudeName,
                         const Table::Variables& dependentVariables,
                         const AmplitudeRow& dependentRow);
Table* AddAmplitudeTable(FieldsManager& fields, const std::string& tableName,
                         const std::vector<double>& values,
                         const Table::Variables& dependentVariables,
                         const AmplitudeRow& dependentRow);

// The amplitude table of the n-th block of the kind, "time" -> one dependent variable of that
// name and quantity, when the block names an amplitude the deck defines; null otherwise.
Table* BlockAmplitudeTable(AbaqusImporter& importer, int kind, int n, const char* variable,
                           int quantity);
// The property as a value, or as the amplitude table scaled by the value when there is one (a
// blank value stays a blank value).
void SetValueOrScaledTable(Attributes& attributes, const char* name, double value,
                           Table* amplitude);

// Node-id tables. The places of the totals' unique ids that the model has, in order.
std::vector<std::size_t> EntriesInModel(const NodeIdTotals& totals, const NodeManager& nodes);
// The table of those entries: independent "node_id" (Unitless), the dependent names (Unitless),
// one row per entry: (node id) -> (its sums). Context 1, type 0, no repeated-row check.
Table* AddNodeIdTable(FieldsManager& fields, const std::string& name,
                      const std::vector<std::string>& dependentNames, const NodeIdTotals& totals,
                      const std::vector<std::size_t>& entries);
// The node set of those entries.
TargetSet NodeSetOf(const NodeIdTotals& totals, const std::vector<std::size_t>& entries);
// The scale property of a node-id table record: the amplitude table when there is one, else the
// double 1.0.
void SetNodeIdTableScale(Attributes& attributes, const std::string& name, Table* amplitude);

}  // namespace PelmorOrvia
