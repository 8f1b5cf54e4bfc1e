// The *CLOAD converters: nodal forces and moments node by node (with and without an amplitude,
// 3-D and axisymmetric) and as node-id tables.
//
// The forces (DOF 1 to 3) and the moments (DOF 4 to 6) of a block are read apart. Every target
// carries three values (DOF 1 or 4 in the first, 2 or 5 in the second, 3 or 6 in the third); a
// node named on several lines of a block is one target with the sums of their values, as the
// solver adds them.
//
// Node by node (card "*CLOAD", subtype "Components", load, tag = the block position, named by
// the manager, per-entity policy; the nodes of equal values in one system in one add, so a
// set-wide load is one add and one record):
//   3-D                  "ComponentForceField" / "ComponentMomentField"; "distributionType" 0,
//                        the node's "CSYSOption" / "Local Csys" and the three values under the
//                        magnitude name of the node's system ("CartesianMagnitude",
//                        "CylindricalMagnitude", "SphericalMagnitude")
//   3-D, amplitude       the same types; "CartesianMagnitude" = the block's table ("force_1" to
//                        "force_3", rows (a, a, a)) scaled by the node's values, the node's
//                        "CSYSOption" / "Local Csys"
//   axisymmetric         "AxiXYComponentForce" / "ComponentMomentField"; "distributionType" 0,
//                        "CSYSOption" 0, "Fx" "Fy" "Fz" or "Mx" "My" "Mz"; a node with a local
//                        displacement system is skipped and listed in a warning
//   axisymmetric, ampl.  one table per component that is not 0 for the nodes of equal components
//                        (the amplitude name + "_x" / "_y" / "_z", then "_2", "_3" ... for each
//                        further set of components; "force" = c * a), given as "Fx" ...; a
//                        moment line is named and passed over (no axisymmetric form)
// Axisymmetric lines on a node with a local displacement system are named and passed over.
//
// As node-id tables (3-D only; an axisymmetric deck goes node by node): the targets summed per
// unique node, grouped by displacement-system label (a negative label counts as 0) in ascending
// order, one record per group: "NodeIDTableForce" / "NodeIDTableMoment", subtype
// "Node_ID_Table_Force" / "Node_ID_Table_Moment", "DistributionField" = the group's table
// ("Table(p)" for one group, "Table(p_label)" for several; "Sx" "Sy" "Sz"), the scale
// "ScalingForce" / "ScalingMoment" (the block's amplitude table, "Scaleforce" over "time", or
// 1.0), the group's "CSYSOption" / "Local Csys", and for forces "distributionType" 17.

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/loads/BlockTargets.h"
#include "import/loads/LoadImport.h"
#include "import/loads/NodeIdTotals.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/history/abrLoadBC.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/abrNodePart.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kCloadCard = "*CLOAD";
constexpr const char* kComponentsSubtype = "Components";
constexpr int kComponents = 3;

// Names of the three components and of the record types, by force / moment.
struct CloadKind {
    const char* type3d;
    const char* typeAxisymmetric;
    const char* components[kComponents];
    const char* tableType;
    const char* tableSubtype;
    const char* scale;
    int scaleQuantity;
    // Node-id table records of this kind carry "distributionType" 17.
    bool tableDistribution;
};

const CloadKind kForce = {LbcTypes::kComponentForceField,
                          LbcTypes::kAxiXYComponentForce,
                          {LbcNames::kFx, LbcNames::kFy, LbcNames::kFz},
                          LbcTypes::kNodeIDTableForce,
                          "Node_ID_Table_Force",
                          LbcNames::kScalingForce,
                          kForceQuantity,
                          true};
const CloadKind kMoment = {LbcTypes::kComponentMomentField,
                           LbcTypes::kComponentMomentField,
                           {LbcNames::kMx, LbcNames::kMy, LbcNames::kMz},
                           LbcTypes::kNodeIDTableMoment,
                           "Node_ID_Table_Moment",
                           LbcNames::kScalingMoment,
                           kMomentQuantity,
                           false};

const CloadKind& KindOf(bool moments) {
    return moments ? kMoment : kForce;
}

// A *CLOAD block may mix forces and moments: each kind is read, and made loads, on its own.
constexpr bool kCloadKinds[] = {false, true};

// The magnitude vector's name by "CSYSOption" (0 to 3); another system type keeps Cartesian.
constexpr const char* kMagnitudeNames[] = {
    LbcNames::kCartesianMagnitude, LbcNames::kCartesianMagnitude, LbcNames::kCylindricalMagnitude,
    LbcNames::kSphericalMagnitude};

const char* MagnitudeName(const Attributes& attributes) {
    const int option =
        attributes.Has(LbcNames::kCSYSOption) ? attributes.GetInteger(LbcNames::kCSYSOption) : 0;
    return option >= 0 && option <= 3 ? kMagnitudeNames[option] : kMagnitudeNames[0];
}

// Component table suffixes of the axisymmetric amplitude form.
constexpr const char* kComponentSuffixes[] = {"_x", "_y", "_z"};

// The targets of *CLOAD block n for one kind (forces or moments): node ids and three values each
// (0 where the block gives none), and whether the block gives the target a line of that kind.
struct CloadBlock {
    int position = 0;
    std::vector<int> nodes;
    std::vector<double> values;
    std::vector<unsigned char> given;

    bool Any() const { return std::find(given.begin(), given.end(), 1) != given.end(); }

    std::vector<double> ValuesOf(std::size_t target) const {
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(kComponents * target);
        return std::vector<double>(first, first + kComponents);
    }
};

CloadBlock ReadCloadBlock(abrHistory& history, int n, bool moments) {
    CloadBlock block;
    block.position = history.CloadPosition(n);
    const int count = history.CloadTargetCount(n);
    if (count <= 0) {
        return block;
    }
    const auto size = static_cast<std::size_t>(count);
    block.nodes.assign(size, 0);
    block.values.assign(kComponents * size, 0.0);
    block.given.assign(size, 0);
    history.GetCloadNodes(n, count, block.nodes.data());
    history.GetCloadValuesOfKind(n, moments, block.values.data(), block.given.data());
    // The targets the block gives a line of this kind, each node once with the sum of its lines'
    // values: the solver adds the lines of one block on one node and DOF.
    std::size_t kept = 0;
    for (std::size_t j = 0; j < size; ++j) {
        if (block.given[j] == 0) {
            continue;
        }
        block.nodes[kept] = block.nodes[j];
        for (std::size_t c = 0; c < kComponents; ++c) {
            block.values[kComponents * kept + c] = block.values[kComponents * j + c];
        }
        ++kept;
    }
    block.nodes.resize(kept);
    block.values.resize(kComponents * kept);
    std::vector<int> noFaces;
    AddRepeatedTargets(block.nodes, noFaces, block.values, kComponents);
    block.given.assign(block.nodes.size(), 1);
    return block;
}

void AddNodeRecord(LbcManager& lbcs, const char* type, int position, const Attributes& attributes,
                   const std::vector<int>& nodes) {
    TargetSet target(TargetSet::kNodes, nodes);
    AddPerEntityRecord(lbcs, {type, kCloadCard, kComponentsSubtype, eLOAD}, position, attributes,
                       target);
}

// The nodes of one kind of a *CLOAD block with equal values in one displacement system, in the
// order the block first gives each such pair: a set-wide load is one add of all its nodes with
// one attribute list, where node by node it took an attribute list and an add a node (the same
// records: under the per-entity policy equal records join their targets).
struct NodeGroup {
    int system = 0;
    std::vector<double> values;
    std::vector<int> nodes;
};
class NodeGroups {
  public:
    void Add(int system, std::vector<double> values, int node) {
        auto found = index_.find({system, values});
        if (found == index_.end()) {
            found = index_.emplace(std::make_pair(system, values), groups_.size()).first;
            groups_.push_back(NodeGroup{system, std::move(values), {}});
        }
        groups_[found->second].nodes.push_back(node);
    }
    const std::vector<NodeGroup>& Groups() const { return groups_; }

  private:
    std::vector<NodeGroup> groups_;
    std::map<std::pair<int, std::vector<double>>, std::size_t> index_;
};

// The ids of nodes skipped for their local displacement system, after the block's records:
// "%d " each, on lines led by 15 blanks, a line ended before an id that would take its ids and
// blanks past 256 characters.
void WriteSkippedNodes(ImportListing& listing, const std::vector<int>& skipped) {
    constexpr std::size_t kIdCharacters = 256;
    listing.WriteText(
        HostServices::Translate("      WARNING : load applied on the following nodes are not "
                                "imported. "));
    listing.EndLine();
    const std::string lead = HostServices::Translate("               ");
    listing.WriteText(lead);
    std::size_t written = 0;
    for (const int id : skipped) {
        const std::string text = std::to_string(id) + " ";
        if (written > 0 && written + text.size() > kIdCharacters) {
            listing.EndLine();
            listing.WriteText(lead);
            written = 0;
        }
        listing.WriteText(text);
        written += text.size();
    }
    listing.EndLine();
    listing.WriteText(HostServices::Translate(
        "      WARNING : These nodes have nodal displacement coordinate system other than "
        "global. "));
    listing.EndLine();
}

// Passes over, each named at its line, the lines of *CLOAD block n of the kind (moments: DOF 4
// to 6) that load one of the nodes: the host got nothing of them.
void PassOverCloadLinesOn(AbaqusImporter& importer, int n, bool moments,
                          const std::set<int>& loaded, const std::string& why) {
    const abrLoadBC* block = importer.history.LoadBlock(LOAD_CLOAD, n);
    if (block == nullptr || loaded.empty()) {
        return;
    }
    for (const abrLoadItem& item : block->Items()) {
        if ((item.Dof() >= 4) != moments) {
            continue;
        }
        bool hit = false;
        if (item.Name().empty()) {
            hit = loaded.count(item.Id()) != 0;
        } else if (const abrNodeSet* set = importer.nodes.NodeSetByName(item.Name())) {
            const std::vector<int>& ids = set->Ids();
            hit = std::any_of(ids.begin(), ids.end(),
                              [&loaded](int id) { return loaded.count(id) != 0; });
        }
        if (hit) {
            importer.PassOverConvertedLine(LOAD_CLOAD, *block, item, why);
        }
    }
}

constexpr const char* kLocalSystemWhy =
    "the node has a local displacement system (*TRANSFORM), which the host's axisymmetric "
    "forces do not take";

// The block's amplitude table with one dependent variable per name, rows from the amplitude.
Table* CloadAmplitudeTable(AbaqusImporter& importer, const std::string& name,
                           const std::string& amplitudeName, const Table::Variables& dependent,
                           const AmplitudeRow& row) {
    return AddAmplitudeTable(importer.model->GetFieldsManager(), name, importer.history,
                             amplitudeName, dependent, row);
}

}  // namespace

int AbaqusImporter::UploadConcentratedLoads() {
    const bool axisymmetric = IsAxisymmetricStructural(GetAnalysisType());
    LbcManager& lbcs = model->GetLbcManager();
    NodeManager& nodes = model->GetNodeManager();
    CsysManager& systems = model->GetCsysManager();
    const int count = history.CloadCount();
    for (int n = 1; n <= count; ++n) {
        if (history.CloadHasAmplitude(n)) {
            UploadConcentratedLoadWithAmplitude(n);
            continue;
        }
        for (const bool moments : kCloadKinds) {
            const CloadBlock block = ReadCloadBlock(history, n, moments);
            const CloadKind& kind = KindOf(moments);
            std::vector<int> skipped;
            NodeGroups groups;
            for (std::size_t j = 0; j < block.nodes.size(); ++j) {
                const int node = block.nodes[j];
                if (block.given[j] == 0 || !ModelHasNode(nodes, node)) {
                    continue;
                }
                const int system = DisplacementSystemLabel(nodes, node);
                if (axisymmetric && system >= 1) {
                    skipped.push_back(node);
                    continue;
                }
                groups.Add(axisymmetric ? 0 : system, block.ValuesOf(j), node);
            }
            for (const NodeGroup& group : groups.Groups()) {
                Attributes attributes;
                attributes.SetInteger(LbcNames::kDistributionType, 0);
                if (!axisymmetric) {
                    SetLocalSystem(systems, group.system, attributes);
                    attributes.SetDoubles(MagnitudeName(attributes), group.values, 0);
                    AddNodeRecord(lbcs, kind.type3d, block.position, attributes, group.nodes);
                    continue;
                }
                attributes.SetInteger(LbcNames::kCSYSOption, 0);
                for (int c = 0; c < kComponents; ++c) {
                    attributes.SetDouble(kind.components[c],
                                         group.values[static_cast<std::size_t>(c)]);
                }
                AddNodeRecord(lbcs, kind.typeAxisymmetric, block.position, attributes, group.nodes);
            }
            if (!skipped.empty()) {
                WriteSkippedNodes(Listing(), skipped);
                PassOverCloadLinesOn(*this, n, moments,
                                     std::set<int>(skipped.begin(), skipped.end()),
                                     kLocalSystemWhy);
            }
        }
    }
    return 0;
}

int AbaqusImporter::UploadConcentratedLoadWithAmplitude(int n) {
    if (IsAxisymmetricStructural(GetAnalysisType())) {
        return UploadAxisymmetricConcentratedLoadWithAmplitude(n);
    }
    const std::string amplitude = history.CloadAmplitudeName(n);
    Table* table = CloadAmplitudeTable(
        *this, amplitude, amplitude,
        {FieldVariable("force_1", kForceQuantity), FieldVariable("force_2", kForceQuantity),
         FieldVariable("force_3", kForceQuantity)},
        [](double a) {
            return Table::Row{a, a, a};
        });
    LbcManager& lbcs = model->GetLbcManager();
    NodeManager& nodes = model->GetNodeManager();
    CsysManager& systems = model->GetCsysManager();
    for (const bool moments : kCloadKinds) {
        const CloadBlock block = ReadCloadBlock(history, n, moments);
        const CloadKind& kind = KindOf(moments);
        NodeGroups groups;
        for (std::size_t j = 0; j < block.nodes.size(); ++j) {
            const int node = block.nodes[j];
            if (block.given[j] != 0 && ModelHasNode(nodes, node)) {
                groups.Add(DisplacementSystemLabel(nodes, node), block.ValuesOf(j), node);
            }
        }
        for (const NodeGroup& group : groups.Groups()) {
            Attributes attributes;
            attributes.SetTableWithValues(LbcNames::kCartesianMagnitude, table, group.values);
            SetLocalSystem(systems, group.system, attributes);
            AddNodeRecord(lbcs, kind.type3d, block.position, attributes, group.nodes);
        }
    }
    return 0;
}

int AbaqusImporter::UploadAxisymmetricConcentratedLoadWithAmplitude(int n) {
    const std::string amplitude = history.CloadAmplitudeName(n);
    // A moment with an amplitude has no axisymmetric form in the host: its lines are named.
    const CloadBlock moments = ReadCloadBlock(history, n, true);
    std::set<int> momentNodes;
    for (std::size_t j = 0; j < moments.nodes.size(); ++j) {
        if (moments.given[j] != 0) {
            momentNodes.insert(moments.nodes[j]);
        }
    }
    PassOverCloadLinesOn(*this, n, true, momentNodes,
                         "a moment with an amplitude has no axisymmetric form in the host");
    const CloadBlock block = ReadCloadBlock(history, n, false);
    const CloadKind& kind = kForce;
    // One table per component that is not 0, shared by the nodes of equal components: the
    // first such group takes the amplitude's name + "_x" / "_y" / "_z", a later one adds "_2",
    // "_3" ... in the order the block first gives it.
    std::map<std::vector<double>, std::array<Table*, kComponents>> groups;
    LbcManager& lbcs = model->GetLbcManager();
    NodeManager& nodes = model->GetNodeManager();
    std::set<int> skipped;
    for (std::size_t j = 0; j < block.nodes.size(); ++j) {
        const int node = block.nodes[j];
        if (block.given[j] == 0 || !ModelHasNode(nodes, node)) {
            continue;
        }
        if (DisplacementSystemLabel(nodes, node) >= 1) {
            skipped.insert(node);
            continue;
        }
        const std::vector<double> components = block.ValuesOf(j);
        auto group = groups.find(components);
        if (group == groups.end()) {
            const std::string suffix =
                groups.empty() ? std::string() : "_" + std::to_string(groups.size() + 1);
            std::array<Table*, kComponents> tables = {nullptr, nullptr, nullptr};
            for (std::size_t c = 0; c < kComponents; ++c) {
                const double component = components[c];
                if (component == 0.0) {
                    continue;
                }
                tables[c] = CloadAmplitudeTable(
                    *this, amplitude + kComponentSuffixes[c] + suffix, amplitude,
                    {FieldVariable("force", kForceQuantity)},
                    [component](double a) { return Table::Row{component * a}; });
            }
            group = groups.emplace(components, tables).first;
        }
        Attributes attributes;
        for (std::size_t c = 0; c < kComponents; ++c) {
            if (group->second[c] != nullptr) {
                attributes.SetTable(kind.components[c], group->second[c]);
            }
        }
        AddNodeRecord(lbcs, kind.typeAxisymmetric, block.position, attributes, {node});
    }
    PassOverCloadLinesOn(*this, n, false, skipped, kLocalSystemWhy);
    return 0;
}

int AbaqusImporter::UploadConcentratedLoadTables() {
    if (IsAxisymmetricStructural(GetAnalysisType())) {
        UploadConcentratedLoads();
        return 0;
    }
    LbcManager& lbcs = model->GetLbcManager();
    NodeManager& nodes = model->GetNodeManager();
    CsysManager& systems = model->GetCsysManager();
    FieldsManager& fields = model->GetFieldsManager();
    const int count = history.CloadCount();
    for (int n = 1; n <= count; ++n) {
        const CloadBlock forces = ReadCloadBlock(history, n, false);
        for (const bool moments : kCloadKinds) {
            const CloadBlock block = moments ? ReadCloadBlock(history, n, true) : forces;
            if (!block.Any()) {
                continue;
            }
            const CloadKind& kind = KindOf(moments);
            Table* amplitude = nullptr;
            if (history.CloadHasAmplitude(n)) {
                const std::string name = history.CloadAmplitudeName(n);
                amplitude = CloadAmplitudeTable(*this, name, name,
                                                {FieldVariable("Scaleforce", kind.scaleQuantity)},
                                                [](double a) { return Table::Row{a}; });
            }
            NodeIdTotals totals(kComponents);
            for (std::size_t j = 0; j < block.nodes.size(); ++j) {
                if (block.given[j] != 0) {
                    totals.Add(block.nodes[j], &block.values[kComponents * j]);
                }
            }
            // Groups by displacement-system label, ascending; each keeps the unique ids' order.
            std::map<int, std::vector<std::size_t>> groups;
            for (const std::size_t entry : EntriesInModel(totals, nodes)) {
                const int label = DisplacementSystemLabel(nodes, totals.Ids()[entry]);
                groups[std::max(label, 0)].push_back(entry);
            }
            // The moments of a block that also gives forces take tables of their own.
            const bool mixed = moments && forces.Any();
            const std::string position = std::to_string(block.position) + (mixed ? "_moment" : "");
            for (const auto& group : groups) {
                const std::string suffix =
                    groups.size() == 1 ? position : position + "_" + std::to_string(group.first);
                Table* table = AddNodeIdTable(fields, NumberedName("Table", suffix),
                                              {"Sx", "Sy", "Sz"}, totals, group.second);
                Attributes attributes;
                SetLocalSystem(systems, group.first, attributes);
                attributes.SetTable(LbcNames::kDistributionField, table);
                SetNodeIdTableScale(attributes, kind.scale, amplitude);
                if (kind.tableDistribution) {
                    attributes.SetInteger(LbcNames::kDistributionType, 17);
                }
                TargetSet targets = NodeSetOf(totals, group.second);
                SetNodeIdTablePolicy(lbcs, kind.tableType);
                lbcs.AddToTargetSet("", kind.tableType, kCloadCard, kind.tableSubtype,
                                    block.position, eLOAD, attributes, targets);
            }
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
