/*
 * Reads an LBC's distribution: its locations in one list, three list kinds and the property names.
 * Locations can be fetched by position in the whole list or by count within one kind, and both
 * ways give a MemLbcLocation holding the whole-list position. The lookup by kind remembers its
 * last hit, so stepping through a kind passes over the list once.
 */
#include "memhost/proxies/MemDistributedLbc.h"

#include "memhost/proxies/MemLbcLocation.h"

namespace Memhost {

int MemDistributedLbc::GetNumLocations() const {
    return Answer("GetNumLocations", static_cast<int>(Distribution().locations.size()));
}

Tarvik::Caeapi::ILbcLocation* MemDistributedLbc::GetLocation(int index) const {
    bool inside = index >= 0 && static_cast<size_t>(index) < Distribution().locations.size();
    return Proceed("GetLocation") && inside ? Make<MemLbcLocation>(GetKey(), index) : nullptr;
}

int MemDistributedLbc::GetLocationKind0() const {
    return Answer("GetLocationKind0", Distribution().listKinds[0]);
}

int MemDistributedLbc::GetLocationKind1() const {
    return Answer("GetLocationKind1", Distribution().listKinds[1]);
}

int MemDistributedLbc::GetLocationKind2() const {
    return Answer("GetLocationKind2", Distribution().listKinds[2]);
}

Tarvik::Caeapi::ILbcLocation* MemDistributedLbc::GetLocationOfKind(int index, int kind) const {
    if (!Proceed("GetLocationOfKind") || index < 0) {
        return nullptr;
    }
    const auto& locations = Distribution().locations;
    // Say the list kinds are 0, 1, 0 and kind 0 is asked for index 0, then 1. The first call stops
    // at position 0; the second starts at position 1 with seen at 1, skips the other kind and
    // finds position 2.
    const bool goesOn = last.kind == kind && last.index >= 0 && index == last.index + 1;
    int seen = goesOn ? index : 0;
    for (size_t i = goesOn ? last.position + 1 : 0; i < locations.size(); ++i) {
        if (locations[i].listKind == kind && seen++ == index) {
            last = {kind, index, i};
            return Make<MemLbcLocation>(GetKey(), static_cast<int>(i));
        }
    }
    return nullptr;
}

int MemDistributedLbc::GetNumProperties() const {
    return Answer("GetNumProperties", static_cast<int>(Distribution().propertyNames.size()));
}

const char* MemDistributedLbc::GetPropertyName(int index) const {
    const auto& names = Distribution().propertyNames;
    if (index < 0 || static_cast<size_t>(index) >= names.size()) {
        // The hook still runs for an index outside the list.
        Hook("GetPropertyName");
        return nullptr;
    }
    return Answer("GetPropertyName", names[static_cast<size_t>(index)]);
}

}  // namespace Memhost
