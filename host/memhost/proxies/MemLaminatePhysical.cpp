/*
 * Reads a laminate's zones, zone mode and tables from its record, and appends plies to it. AddPly
 * stores a ply as an entity of its own and links it to the laminate by key.
 */
#include "memhost/proxies/MemLaminatePhysical.h"

#include "memhost/proxies/MemLaminateZone.h"

namespace Memhost {

bool MemLaminatePhysical::HasZones() const {
    return Answer("HasZones", Record().Flag("hasZones"));
}

int MemLaminatePhysical::GetNumZones() const {
    return CountOf("GetNumZones", "zones");
}

int MemLaminatePhysical::GetZoneMode() const {
    return Answer("GetZoneMode", Record().Int("zoneMode"));
}

Tarvik::Caeapi::ILaminateZone* MemLaminatePhysical::GetZone(int index) const {
    return Make<MemLaminateZone>(ChildAt("GetZone", "zones", index));
}

Tarvik::Caeapi::IPropertyTable* MemLaminatePhysical::GetLayupPropertyTable() const {
    return TableOf("GetLayupPropertyTable", "layup");
}

Tarvik::Caeapi::IPropertyTable* MemLaminatePhysical::GetPlyPropertyTable() const {
    return TableOf("GetPlyPropertyTable", "ply");
}

void MemLaminatePhysical::AddPly(Tarvik::Caeapi::IMaterial* material, double angle,
                                 double thickness, int label) {
    if (!Proceed("AddPly")) {
        return;
    }
    EntityRecord ply;
    ply.kind = EntityKind::Ply;
    ply.owner = GetKey();
    ply.label = label;
    // The material is referred to by key, which MemLaminatePly::GetMaterial later turns back into
    // a proxy.
    ply.refs["material"] = KeyOf(material);
    ply.reals["angle"] = {angle};
    ply.reals["thickness"] = {thickness};
    // Add comes first because it yields the key to link. That one key goes into both lists, so
    // plies and layers share a single record: the first AddPly on an empty laminate leaves one
    // equal entry in each.
    Key key = Db().Add(std::move(ply));
    Record().children["plies"].push_back(key);
    Record().children["layers"].push_back(key);
}

Tarvik::Caeapi::IPropertyTable* MemLaminatePhysical::GetEditableLayupTable() {
    return TableOf("GetEditableLayupTable", "layup");
}

}  // namespace Memhost
