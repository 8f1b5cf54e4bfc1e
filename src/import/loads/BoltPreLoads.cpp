// Every *PRE-TENSION SECTION as one bolt pre-load record, from the load the deck puts on the
// section's reference node (a *CLOAD force or, on an ELEMENT section, a *BOUNDARY length
// adjustment).
//
//   section   load        neutral name                     property      target sets
//   ELEMENT=  *CLOAD      Abaqus1DBoltPreLoadForce         "Force"       {element}, {node}
//   ELEMENT=  *BOUNDARY   Abaqus1DBoltPreLoadAdjustment    "Adjustment"  {element}, {node}
//   ELEMENT=  none        Abaqus1DBoltPreLoadForce         "Force" 0     {element}, {node}
//   SURFACE=  *CLOAD      Abaqus3DBoltPreLoadForce         "Force"       {faces}, {node}
//   SURFACE=  none        Abaqus3DBoltPreLoadForce         "Force" 0     {faces}, {node}
//
// A section without load is a cut that carries no force: a record of force 0 keeps the cut. A
// *BOUNDARY line on a SURFACE section's node is no load of the section: the reader keeps it the
// node's own displacement, which the solver computes alike. A surface section also names
// "Source Region", the region of the surface's name; its faces are the surface's element faces.
// The data line's normal becomes the record's "Local Axis" (CSYSOption 5).
//
// A section that cannot be converted (no usable NODE, a NODE an earlier section's bolt took, an
// ELEMENT the deck does not define, a surface it does not define or not of element faces) is
// passed over and named at its keyword line. Each load on a reference node is sent with the record
// that took it (the first load on the node) or named at its own line
// (AbaqusImporter::SettlePretensionLoads).
//
// Records: card of the pre-tension row of the table of load kinds (not carried into later steps),
// category load, the section's block position as tag, the names "Imported_bolt_preload_force(i)" /
// "Imported_bolt_preload_adjust(i)" with i the section's index among the sections, per-entity
// policy.

#include <string>
#include <unordered_set>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/SurfaceTargets.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/history/LoadKindTable.h"
#include "reader/history/abrLoadBCKind.h"

namespace PelmorOrvia {

namespace {

constexpr int kSectionNodeMissing = 0;
constexpr int kSectionNodeUnresolved = -1;
// CSYSOption of a bolt whose direction is its "Local Axis".
constexpr int kLocalAxisOption = 5;

// One kind of bolt record: its type, name stem and the property carrying the load value.
struct BoltForm {
    const char* neutralName;
    const char* subtype;
    const char* name;
    const char* property;
};
constexpr BoltForm kElementForce = {LbcTypes::kAbaqus1DBoltPreLoadForce, "Force on 1D elements",
                                    "Imported_bolt_preload_force", LbcNames::kForce};
constexpr BoltForm kElementAdjustment = {LbcTypes::kAbaqus1DBoltPreLoadAdjustment,
                                         "Adjustment on 1D elements",
                                         "Imported_bolt_preload_adjust", LbcNames::kAdjustment};
constexpr BoltForm kSurfaceForce = {LbcTypes::kAbaqus3DBoltPreLoadForce, "Force on 3D elements",
                                    "Imported_bolt_preload_force", LbcNames::kForce};

void AddBolt(LbcManager& lbcs, const BoltForm& form, int section, int position,
             Attributes& attributes, std::vector<TargetSet>& sets) {
    SetPerEntityPolicy(lbcs, form.neutralName);
    lbcs.Add(NumberedName(form.name, section), form.neutralName,
             LoadKindRowOf(LOAD_PRETENSION)->card, form.subtype, position, eLOAD, attributes,
             sets.data(), static_cast<int>(sets.size()));
}

// The index of the first load on the node among the history's pre-tension loads; -1 for none.
int FirstLoadOf(const abrHistory& history, int node) {
    const std::vector<abrPretensionLoad>& loads = history.PretensionLoads();
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (loads[i].node == node) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The section's normal as the record's local axis.
void SetNormal(abrHistory& history, int section, Attributes& attributes) {
    const std::vector<double> normal = history.PretensionNormal(section);
    if (normal.size() == 3) {
        attributes.SetInteger(LbcNames::kCSYSOption, kLocalAxisOption);
        attributes.SetDoubles(LbcNames::kLocalAxis, normal, 0);
    }
}

// Why the section's NODE gives no reference node; empty when it does.
std::string NodeProblem(const AbaqusImporter& importer, int node) {
    if (node == kSectionNodeUnresolved) {
        return "its NODE names no single node";
    }
    if (node == kSectionNodeMissing) {
        return "it names no reference node (NODE)";
    }
    return importer.nodes.FindNode(node)
               ? std::string()
               : "the deck does not define its node " + std::to_string(node);
}

// The record of an ELEMENT section; why it cannot be made, else empty.
std::string UploadElementSection(AbaqusImporter& importer, int section, int position, int node,
                                 const std::string& nodeTaken) {
    abrHistory& history = importer.history;
    int element = 0;
    history.PretensionElement(section, &element);
    if (element < 1) {
        return "its ELEMENT names no element id";
    }
    if (!importer.elements.FindElement(element)) {
        return "the deck does not define its element " + std::to_string(element);
    }
    const int loadIndex = FirstLoadOf(history, node);
    const abrPretensionLoad load =
        loadIndex >= 0 ? history.PretensionLoads()[static_cast<std::size_t>(loadIndex)]
                       : abrPretensionLoad();
    if (!nodeTaken.empty()) {
        return nodeTaken;
    }
    const BoltForm& form = load.node > 0 && load.sourceKind == abrPretensionLoad::kFromBoundary
                               ? kElementAdjustment
                               : kElementForce;
    Attributes attributes;
    attributes.SetDouble(form.property, load.node > 0 ? load.value : 0.0);
    SetNormal(history, section, attributes);
    std::vector<TargetSet> sets = {TargetSet(TargetSet::kElements, std::vector<int>{element}),
                                   TargetSet(TargetSet::kNodes, std::vector<int>{node})};
    AddBolt(importer.model->GetLbcManager(), form, section, position, attributes, sets);
    importer.TakePretensionLoad(loadIndex);
    return std::string();
}

// The record of a SURFACE section; why it cannot be made, else empty.
std::string UploadSurfaceSection(AbaqusImporter& importer, int section, int position, int node,
                                 const std::string& surfaceName, const std::string& nodeTaken) {
    const abrSurface& surface = importer.surfaces.Find(surfaceName);
    if (surface.Type() == abrSurface::kNotFound) {
        return "the deck does not define its surface " + surfaceName;
    }
    if (!surface.IsElementBased()) {
        return "its surface " + surfaceName + " is not made of element faces";
    }
    SurfaceTargets faces;
    faces.AddElementEntries(importer, surface, nullptr);
    if (faces.Empty()) {
        return "its surface " + surfaceName + " holds no element face";
    }
    std::vector<Region*> regions;
    if (importer.model->GetRegionManager().FindByName(surfaceName, regions) <= 0) {
        return "its surface " + surfaceName + " was not made";
    }
    abrHistory& history = importer.history;
    const int loadIndex = FirstLoadOf(history, node);
    const abrPretensionLoad load =
        loadIndex >= 0 ? history.PretensionLoads()[static_cast<std::size_t>(loadIndex)]
                       : abrPretensionLoad();
    if (load.node > 0 && load.sourceKind == abrPretensionLoad::kFromBoundary) {
        return "a surface section cannot carry a length adjustment";
    }
    if (!nodeTaken.empty()) {
        return nodeTaken;
    }
    Attributes attributes;
    attributes.SetDouble(kSurfaceForce.property, load.node > 0 ? load.value : 0.0);
    attributes.SetRegionUid(LbcNames::kSourceRegion, regions.front()->GetUid());
    SetNormal(history, section, attributes);
    std::vector<TargetSet> sets = {faces.ElementTargets(),
                                   TargetSet(TargetSet::kNodes, std::vector<int>{node})};
    AddBolt(importer.model->GetLbcManager(), kSurfaceForce, section, position, attributes, sets);
    importer.TakePretensionLoad(loadIndex);
    return std::string();
}

}  // namespace

int AbaqusImporter::UploadBoltPreLoads() {
    const int count = history.PretensionCount();
    // The reference nodes of the sections made so far: a node is the reference node of one
    // section, whose bolt holds the node's load; a later section on it is named and left out.
    std::unordered_set<int> boltNodes;
    for (int section = 1; section <= count; ++section) {
        const int position = history.PretensionPosition(section);
        int node = kSectionNodeMissing;
        history.PretensionNode(section, &node);
        std::string surface;
        std::string why = NodeProblem(*this, node);
        std::string nodeTaken;
        if (boltNodes.count(node) != 0) {
            nodeTaken = "its node " + std::to_string(node) +
                        " is the reference node of an earlier pre-tension section";
        }
        if (why.empty()) {
            why = history.PretensionSurface(section, surface) != 0
                      ? UploadElementSection(*this, section, position, node, nodeTaken)
                      : UploadSurfaceSection(*this, section, position, node, surface, nodeTaken);
        }
        if (!why.empty()) {
            RefuseLoadBlock(LOAD_PRETENSION, section, why.c_str());
            continue;
        }
        boltNodes.insert(node);
        if (const abrLoadBC* block = history.LoadBlock(LOAD_PRETENSION, section)) {
            block->MarkTaken();
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
