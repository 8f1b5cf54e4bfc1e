// Every *PRE-TENSION SECTION as one bolt pre-load record, from the load the deck puts on the
// section's reference node (a *CLOAD force or a *BOUNDARY length adjustment).
//
//   section   load        neutral name                     property      target sets
//   ELEMENT=  *CLOAD      Abaqus1DBoltPreLoadForce         "Force"       {element}, {node}
//   ELEMENT=  *BOUNDARY   Abaqus1DBoltPreLoadAdjustment    "Adjustment"  {element}, {node}
//   ELEMENT=  none        no record
//   SURFACE=  *CLOAD      Abaqus3DBoltPreLoadForce         "Force"       {node}, {node}
//   SURFACE=  none        Abaqus3DBoltPreLoadForce         "Force" 0     {node}, {node}
//   SURFACE=  *BOUNDARY   no record: a force cannot hold a length; a listing line says so
//
// A surface section also names "Source Region": the first region of the surface's name, or the
// null Uid. A surface section without a NODE (read as 0), and a loaded element section whose
// ELEMENT is not an element id, are skipped with a listing line; a NODE the reader could not
// resolve (-1, which it reported) gives no record.
//
// Records: card kBoltPreLoadCards (no carrying into later steps), category load, the section's
// block position as tag, the names "Imported_bolt_preload_force(i)" /
// "Imported_bolt_preload_adjust(i)" with i the section's index among the sections, per-entity
// policy.

#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

namespace {

const char* const kBoltPreLoadCards = "*CLOAD/*BOUNDARY/*PRE-TENSION SECTION";
constexpr int kSectionNodeMissing = 0;
constexpr int kSectionNodeUnresolved = -1;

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
    lbcs.Add(NumberedName(form.name, section), form.neutralName, kBoltPreLoadCards, form.subtype,
             position, eLOAD, attributes, sets.data(), static_cast<int>(sets.size()));
}

void WarnSurfaceSection(ImportListing& listing, const char* first, const std::string& surface,
                        const char* rest) {
    WriteListingLine(listing, TranslatedMessage(first) + surface + TranslatedMessage(rest));
}

void UploadElementSection(AbaqusImporter& importer, int section, int position, int node) {
    abrHistory& history = importer.history;
    if (node == kSectionNodeUnresolved) {
        return;
    }
    const abrPretensionLoad load = history.FindPretensionLoad(node);
    if (load.node <= 0) {
        return;
    }
    int element = 0;
    history.PretensionElement(section, &element);
    if (element < 1) {
        WriteListingLine(importer.Listing(),
                         TranslatedMessage("     Warning: The pre-tension section of reference "
                                           "node %d names no element; it is skipped.",
                                           node));
        return;
    }
    const BoltForm& form =
        load.sourceKind == abrPretensionLoad::kFromCload ? kElementForce : kElementAdjustment;
    Attributes attributes;
    attributes.SetDouble(form.property, load.value);
    std::vector<TargetSet> sets = {TargetSet(TargetSet::kElements, std::vector<int>{element}),
                                   TargetSet(TargetSet::kNodes, std::vector<int>{node})};
    AddBolt(importer.model->GetLbcManager(), form, section, position, attributes, sets);
}

void UploadSurfaceSection(AbaqusImporter& importer, int section, int position, int node,
                          const std::string& surface) {
    if (node == kSectionNodeUnresolved) {
        return;
    }
    if (node == kSectionNodeMissing) {
        WarnSurfaceSection(importer.Listing(), "     Warning: The pre-tension section on surface ",
                           surface, " names no reference node; it is skipped.");
        return;
    }
    const abrPretensionLoad load = importer.history.FindPretensionLoad(node);
    if (load.node > 0 && load.sourceKind == abrPretensionLoad::kFromBoundary) {
        WarnSurfaceSection(importer.Listing(),
                           "     Warning: The length adjustment of the pre-tension section on "
                           "surface ",
                           surface, " cannot be imported; the section is skipped.");
        return;
    }
    std::vector<Region*> regions;
    const Uid region = importer.model->GetRegionManager().FindByName(surface, regions) > 0
                           ? regions.front()->GetUid()
                           : Uid();
    Attributes attributes;
    attributes.SetDouble(kSurfaceForce.property, load.value);
    attributes.SetRegionUid(LbcNames::kSourceRegion, region);
    std::vector<TargetSet> sets = {TargetSet(TargetSet::kNodes, std::vector<int>{node}),
                                   TargetSet(TargetSet::kNodes, std::vector<int>{node})};
    AddBolt(importer.model->GetLbcManager(), kSurfaceForce, section, position, attributes, sets);
}

}  // namespace

int AbaqusImporter::UploadBoltPreLoads() {
    const int count = history.PretensionCount();
    for (int section = 1; section <= count; ++section) {
        const int position = history.PretensionPosition(section);
        int node = kSectionNodeMissing;
        history.PretensionNode(section, &node);
        std::string surface;
        if (history.PretensionSurface(section, surface) != 0) {
            UploadElementSection(*this, section, position, node);
        } else {
            UploadSurfaceSection(*this, section, position, node, surface);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
