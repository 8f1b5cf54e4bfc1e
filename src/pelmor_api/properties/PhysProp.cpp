/*
 * Represents one physical property, built from importer data or read from a host object, and
 * answers requests for its attributes and host values. The host constructor reads as deep as the
 * object allows: a plain property stops after name, id and type, an unzoned laminate adds its
 * texts, and a zone goes on to ReadZone. Plies come in afterwards through AddPly. orviapt searches
 * the host tables in a fixed order and keeps only the ply table between calls. The element labels
 * are sorted when read, which the element queries at the end depend on.
 */
#include "pelmor_api/properties/PhysProp.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <utility>

#include "caeapi/ILaminatePhysical.h"
#include "caeapi/ILaminateZone.h"
#include "caeapi/IPhysical.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

namespace {

// The error (list A) or warning (list B) texts of a laminate or zone, of kind 0.
template <class Layup>
std::vector<std::string> LayupTexts(const Layup& layup, bool warnings) {
    std::vector<std::string> texts;
    // Each text is copied into a string, so the result does not depend on how long the host keeps
    // its own.
    ReadHostList(
        warnings ? layup.GetNumNamesB(0) : layup.GetNumNamesA(0),
        warnings ? "the warning texts of a laminate" : "the error texts of a laminate",
        [&](int i) { return warnings ? layup.GetNameB(0, i) : layup.GetNameA(0, i); },
        [&](const char* text) { texts.emplace_back(text); });
    return texts;
}

std::shared_ptr<Tarvik::Caeapi::IPropertyValue> ValueIn(
    const std::shared_ptr<Tarvik::Caeapi::IPropertyTable>& table, const std::string& name) {
    // Accepting an empty table lets orviapt pass on whatever it fetched and treat a missing table
    // like a missing value.
    if (table == nullptr) {
        return nullptr;
    }
    return HostObjectOrNone(table->GetValue(name.c_str())).Take();
}

}  // namespace

// PhysPropManager uses this for a zoned laminate whose zones are not loaded: the id stays
// findable, but with no host object orviapt finds nothing.
PhysProp::PhysProp(int bareId) : uid(Uid::NewLocal()), id(bareId) {}

// The layup attributes become cache 1. They do not make the entry a laminate; only AddPly does
// that here.
PhysProp::PhysProp(std::shared_ptr<AttOrviaAgent> agent, int newId, const std::string& newName,
                   const std::string& newType, const Attributes& attributes,
                   const Attributes& layupAttributes)
    : OwnAttAccess<PhysProp>(std::move(agent)),
      id(newId),
      name(newName),
      type(newType),
      cache0(attributes),
      cache1(layupAttributes) {}

// hostZone is used only during construction and not kept; later reads fetch the zone again from
// the laminate by zoneIndex.
PhysProp::PhysProp(std::shared_ptr<AttOrviaAgent> agent,
                   std::shared_ptr<Tarvik::Caeapi::IPhysical> physical, int newId, int newZoneIndex,
                   const Tarvik::Caeapi::ILaminateZone* hostZone)
    : OwnAttAccess<PhysProp>(std::move(agent)),
      id(newId),
      zoneIndex(newZoneIndex),
      host(std::move(physical)) {
    // Without a host object the entry keeps its id and zone index, and all else stays at its
    // defaults.
    if (host == nullptr) {
        return;
    }
    // The name is read first because the texts for the id and the type name below quote it.
    name = NotedHostText(host->GetName(), "the name of a physical property");
    // The host's id of the property, by which collectors and queries name it: one outside the ids
    // the host gives is noted, and the property is known by none.
    uid = Uid::FromHost(
        HostId::Read(host->GetId(),
                     [this] { return "the id of physical property \"" + name + "\""; })
            .Get()
            .value_or(0));
    type =
        NotedHostText(host->GetTypeName(), "the type name of physical property \"" + name + "\"");
    const auto* layup = dynamic_cast<const Tarvik::Caeapi::ILaminatePhysical*>(host.get());
    if (layup == nullptr) {
        return;
    }
    laminate = true;
    // A laminate without zones carries the texts itself; with zones, each entry takes those of its
    // own zone in ReadZone.
    if (!layup->HasZones()) {
        errors = LayupTexts(*layup, false);
        warnings = LayupTexts(*layup, true);
        return;
    }
    // Set even when the zone cannot be read. The reference plane then stays -1, so
    // GetInheritedReferencePlane throws, while GetInheritedBottomFiber returns 0.0.
    zone = true;
    if (hostZone != nullptr && zoneIndex >= 0 &&
        zoneIndex < HostCount::Unnoted(layup->GetNumZones(), kMostHostItems).Value()) {
        ReadZone(*hostZone);
    }
}

PhysProp::~PhysProp() = default;

void PhysProp::ReadZone(const Tarvik::Caeapi::ILaminateZone& hostZone) {
    referencePlane = hostZone.GetReferencePlane();
    bottomFiber = hostZone.GetBottomFiberDistance();
    errors = LayupTexts(hostZone, false);
    warnings = LayupTexts(hostZone, true);
    const int count =
        NotedHostValueCount(hostZone.GetNumElements(), "the elements of a zone", kMostHostLabels);
    if (count == 0) {
        return;
    }
    std::vector<int> labels(static_cast<std::size_t>(count));
    // The labels are taken over only when the host filled in exactly the number announced;
    // otherwise the zone holds no elements. They are sorted for the binary search: 40, 12, 25
    // become 12, 25, 40, so the first element is 12 and the last 40.
    if (hostZone.GetElements(labels.data(), count) == count) {
        std::sort(labels.begin(), labels.end());
        elements = std::move(labels);
    }
}

Attributes& PhysProp::cache(int cacheNum) {
    // Goes through the const overload so that the choice of cache is written once; the cast only
    // gives back the write access this non-const call already has.
    return const_cast<Attributes&>(static_cast<const PhysProp&>(*this).cache(cacheNum));
}

const Attributes& PhysProp::cache(int cacheNum) const {
    switch (cacheNum) {
        case 0:
            return cache0;
        case 1:
            return cache1;
        case 2:
            return cache2;
        default:
            throw Exception("Invalid num in PhysProp::cache", std::any(cacheNum));
    }
}

std::shared_ptr<Tarvik::Caeapi::IPropertyValue> PhysProp::orviapt(const std::string& propertyName) {
    if (host == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table(
        ReadHostObject(host->GetPropertyTable(), [this] {
            return "the property table of \"" + name + "\"";
        }).Release());
    if (table == nullptr) {
        return nullptr;
    }
    // The first table that has the name wins, so a property's own value hides one of the same name
    // in the layup or ply table.
    if (auto value = ValueIn(table, propertyName)) {
        return value;
    }
    if (!laminate) {
        return nullptr;
    }
    const auto* layup = dynamic_cast<const Tarvik::Caeapi::ILaminatePhysical*>(host.get());
    // AddPly can mark an entry as a laminate whatever its host object is, so the cast is tested
    // again.
    if (layup == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Tarvik::Caeapi::IPropertyTable> layupTable =
        ReadHostObject(layup->GetLayupPropertyTable(), [this] {
            return "the layup table of \"" + name + "\"";
        }).Take();
    if (auto value = ValueIn(layupTable, propertyName)) {
        return value;
    }
    // An empty answer is not remembered: the next call that gets this far asks the host again.
    // Copies made after a successful fetch share the table.
    if (plyTable == nullptr) {
        plyTable = FetchPlyTable();
    }
    return ValueIn(plyTable, propertyName);
}

std::shared_ptr<Tarvik::Caeapi::IPropertyTable> PhysProp::FetchPlyTable() const {
    const auto* layup = dynamic_cast<const Tarvik::Caeapi::ILaminatePhysical*>(host.get());
    if (layup == nullptr) {
        return nullptr;
    }
    if (!zone) {
        return ReadHostObject(layup->GetPlyPropertyTable(),
                              [this] { return "the ply table of \"" + name + "\""; })
            .Take();
    }
    // The zone count is asked anew, since the index was stored when the entry was built.
    if (zoneIndex < 0 ||
        zoneIndex >= HostCount::Unnoted(layup->GetNumZones(), kMostHostItems).Value()) {
        return nullptr;
    }
    // Texts count zones from 1, so index 0 is reported as zone 1.
    auto what = [this] { return "zone " + std::to_string(zoneIndex + 1) + " of \"" + name + "\""; };
    std::unique_ptr<Tarvik::Caeapi::ILaminateZone> hostZone =
        ReadHostObject(layup->GetZone(zoneIndex), what).Take();
    if (hostZone == nullptr) {
        return nullptr;
    }
    return ReadHostObject(hostZone->GetPropertyTable(),
                          [&] { return "the property table of " + what(); })
        .Take();
}

int PhysProp::GetPly(int index, double& thickness, double& angle) const {
    // Checked before the outputs are written, so a throw leaves thickness and angle untouched.
    if (index < 0 || index >= NumPlies()) {
        throw Exception("Invalid ply number in PhysProp::GetPly");
    }
    const Ply& ply = plies[static_cast<std::size_t>(index)];
    thickness = ply.thickness;
    angle = ply.angle;
    return ply.materialId;
}

void PhysProp::AddPly(const Ply& ply) {
    plies.push_back(ply);
    laminate = true;
}

int PhysProp::GetInheritedReferencePlane() const {
    // The negative case also covers a zone whose data was never read, as the member starts at -1.
    if (!zone || referencePlane < 0) {
        throw Exception("Invalid inherited reference plane location for zone");
    }
    return referencePlane;
}

double PhysProp::GetInheritedBottomFiber() const {
    if (!zone) {
        throw Exception("Invalid inherited bottom fiber distance for zone");
    }
    return bottomFiber;
}

bool PhysProp::ContainsElement(int label) const {
    // Needs the ascending order that ReadZone establishes; an empty list gives false.
    return std::binary_search(elements.begin(), elements.end(), label);
}

int PhysProp::FirstElement() const {
    return elements.empty() ? -1 : elements.front();
}

int PhysProp::LastElement() const {
    return elements.empty() ? -1 : elements.back();
}

}  // namespace PelmorOrvia
