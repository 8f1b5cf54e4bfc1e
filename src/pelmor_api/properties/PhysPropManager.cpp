/*
 * Loads the host's physical properties as PhysProp entries, takes in those the importer adds, and
 * writes the list into a host. A zoned laminate becomes one entry per zone, with new ids above the
 * largest label that a first walk over the host found. Each path that adds an entry clears the
 * sorted flag, and Sort drops the lookup tables because they hold positions. The material manager
 * for the plies is reached through the agent, so SetAgent belongs before loading, adding and
 * sending. Add may answer with the id of an equal entry, and the objects created by sending are
 * kept by entry id.
 */
#include "pelmor_api/properties/PhysPropManager.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <limits>
#include <utility>

#include "caeapi/ILaminatePhysical.h"
#include "caeapi/ILaminatePly.h"
#include "caeapi/ILaminateZone.h"
#include "caeapi/IMaterial.h"
#include "caeapi/IPhysical.h"
#include "caeapi/IPhysicalManager.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/ManagerShape.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/MakeUniqueName.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/base/SortById.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

int PhysicalLabel(const Tarvik::Caeapi::IPhysical& physical) {
    // The label serves twice: as the id of the loaded entry and as the start for new zone ids.
    return ReadHostLabel(physical.GetLabel(), "the label of a physical property");
}

}  // namespace

namespace {

bool InElementRange(const PhysProp& entry, int label) {
    // A quick test before the exact one: with elements 12, 25 and 40, label 50 is ruled out here,
    // while 20 passes and is left to ContainsElement. A zone without elements has the range -1 to
    // -1.
    return entry.FirstElement() <= label && label <= entry.LastElement();
}

int IdOf(const PhysProp& entry) {
    return entry.GetId();
}

void SetId(PhysProp& entry, int id) {
    entry.SetId(id);
}

// The entry's attributes into a writable host table. Only a list that holds something needs the
// agent, which the manager binds before it sends.
void Write(const std::shared_ptr<AttOrviaAgent>& agent, const Attributes& attributes,
           const std::shared_ptr<Tarvik::Caeapi::IPropertyTable>& table) {
    if (attributes.Size() == 0) {
        return;
    }
    Pelmor::CheckInvariant(agent != nullptr,
                           "physical-property manager bound to an attribute agent");
    agent->SendToORVIA(attributes, table);
}

}  // namespace

PhysPropManager::PhysPropManager() : AttAccessNthOrvia<PhysPropManager>(this) {}

PhysPropManager::~PhysPropManager() = default;

Attributes& PhysPropManager::cache(int index, int cacheNum) {
    CheckCacheAccess(kPhysPropManagerTexts, index, NumPhysProps(), cacheNum, NumCaches());
    return physProps[static_cast<std::size_t>(index)].cache(cacheNum);
}

std::shared_ptr<Tarvik::Caeapi::IPropertyValue> PhysPropManager::orviapt(
    const std::string& propertyName, int index) {
    CheckOrviaptIndex(kPhysPropManagerTexts, index, NumPhysProps());
    // The entry keeps the ply table it fetched, so repeated requests for ply values do not fetch
    // it each time.
    return physProps[static_cast<std::size_t>(index)].orviapt(propertyName);
}

void PhysPropManager::SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) {
    // Entries take the pointer held at the moment they are made. This call does not reach the
    // existing ones, so bind the agent before loading or adding.
    agent = std::move(newAgent);
    AttAccessNthOrvia<PhysPropManager>::SetAgent(agent);
}

// --- Loading ------------------------------------------------------------------------------------

int PhysPropManager::InitializeFromORVIA(
    std::shared_ptr<const Tarvik::Caeapi::IPhysicalManager> hostManager, bool skipZones, int mode) {
    if (hostManager == nullptr) {
        return -1;
    }
    using HostPhysical = std::shared_ptr<Tarvik::Caeapi::IPhysical>;
    // New zone labels are taken above the largest label of the usable properties.
    int labelCounter = std::numeric_limits<int>::min();
    // The first walk only finds the largest label; what the host refuses is named by the second.
    const int count = HostCount::Unnoted(hostManager->GetNumPhysicals(), kMostHostItems).Value();
    // Decides whether an empty answer ends the list or is just a gap; Held tells it that an object
    // did come.
    HostListWalk labels;
    for (int i = 0; i < count; ++i) {
        HostPhysical physical = RereadHostObject(hostManager->GetPhysical(i)).Take();
        if (physical == nullptr) {
            if (labels.EndsAtNull()) {
                break;
            }
            continue;
        }
        labels.Held();
        if (physical->IsUsable()) {
            // A usable laminate has its own label counted here before LoadZones takes new ones, so
            // the counter no longer stands at its starting minimum by then. Labels 3, 8 and 5
            // leave it at 8, and the first new zone id is 9.
            labelCounter = std::max(labelCounter, PhysicalLabel(*physical));
        }
    }
    std::vector<HostPhysical> physicals;
    ReadHostList(
        hostManager->GetNumPhysicals(), "physical properties",
        [&](int i) { return HostPhysical(hostManager->GetPhysical(i)); },
        [&](HostPhysical physical) { physicals.push_back(std::move(physical)); });
    for (const HostPhysical& physical : physicals) {
        // The same filter as in the first walk, so the ids given out match the labels that were
        // counted.
        if (!physical->IsUsable()) {
            continue;
        }
        const auto* layup = dynamic_cast<const Tarvik::Caeapi::ILaminatePhysical*>(physical.get());
        if (layup == nullptr) {
            // -1 and the null zone mark an entry that is not one zone of a laminate.
            physProps.emplace_back(agent, physical, PhysicalLabel(*physical), -1, nullptr);
            sorted = false;
        } else if (!layup->HasZones()) {
            // Built outside the list, so a throw from ReadPlies leaves no entry with half of its
            // plies behind. The entries loaded before it stay, unsorted.
            PhysProp entry(agent, physical, PhysicalLabel(*physical), -1, nullptr);
            ReadPlies(*layup, entry.GetName(), mode, entry);
            physProps.push_back(entry);
            sorted = false;
        } else {
            LoadZones(physical, *layup, skipZones, mode, labelCounter);
        }
    }
    // Nothing is cleared before loading, so earlier entries remain and any id that now repeats is
    // renumbered here.
    Sort();
    return 0;
}

void PhysPropManager::LoadZones(const std::shared_ptr<Tarvik::Caeapi::IPhysical>& physical,
                                const Tarvik::Caeapi::ILaminatePhysical& layup, bool skipZones,
                                int mode, int& labelCounter) {
    const int label = PhysicalLabel(*physical);
    // One bare entry keeps the laminate's label findable. It holds no host object, so
    // FindOrviaPhysical cannot match it.
    if (skipZones) {
        physProps.emplace_back(label);
        sorted = false;
        return;
    }
    const std::string physicalName = HostText(physical->GetName());
    auto zoneCount = [&] {
        const HostCount zones = HostCount::Unnoted(layup.GetNumZones(), kMostHostItems);
        // A refused count ends the load with an exception, while a count of 0 is a valid answer
        // handled below.
        if (zones.Refused()) {
            throw Exception(
                ("Invalid number of zones for Laminate physical " + physicalName).c_str());
        }
        return zones.Value();
    };
    int zones = zoneCount();
    // In this one combination a count of 0 is asked for a second time before it is accepted.
    if (zones == 0 && mode == 0 && layup.GetZoneMode() == 1) {
        zones = zoneCount();
    }
    // A laminate that reports zones but gives none still gets an entry under its label, as with
    // skipZones.
    if (zones == 0) {
        physProps.emplace_back(label);
        sorted = false;
        return;
    }
    HostListWalk walk;
    // With label 5, the counter at 20 and three zones, the ids are 5, 21 and 22. If the second
    // zone is passed over, 21 stays unused and the third still gets 22. The counter is shared by
    // reference, so the next laminate goes on with 23.
    for (int i = 0; i < zones; ++i) {
        // Every zone after the first takes the next new label, even one the host does not give.
        const int id = i == 0 ? label : ++labelCounter;
        std::unique_ptr<Tarvik::Caeapi::ILaminateZone> zone =
            ReadHostObject(layup.GetZone(i), [&] {
                return HostItemName("the zones of laminate \"" + physicalName + "\"", i);
            }).Take();
        if (zone == nullptr) {
            if (walk.EndsAtNull()) {
                break;
            }
            continue;
        }
        walk.Held();
        // The zone object lives only for this round; the entry keeps the laminate and the index i.
        PhysProp entry(agent, physical, id, i, zone.get());
        ReadPlies(*zone, physicalName, mode, entry);
        physProps.push_back(entry);
        sorted = false;
    }
}

template <class Layup>
void PhysPropManager::ReadPlies(const Layup& layup, const std::string& physicalName, int mode,
                                PhysProp& entry) {
    // Mode 0 reads the layers and mode 4 the plies. In any other mode the entry stays a laminate
    // without plies.
    const bool layers = mode == 0;
    if (!layers && mode != 4) {
        return;
    }
    // Looked up once for all plies; null while no agent is bound.
    MaterialManager* materials = agent != nullptr ? agent->GetMaterialManager() : nullptr;
    const int count = HostCount::Read(layers ? layup.GetNumLayers() : layup.GetNumPlies(), [&] {
                          return "the plies of \"" + physicalName + "\"";
                      }).Value();
    for (int i = 0; i < count; ++i) {
        auto what = [&] { return "ply " + std::to_string(i + 1) + " of \"" + physicalName + "\""; };
        std::shared_ptr<Tarvik::Caeapi::ILaminatePly> hostPly =
            layers ? ReadHostObject(layup.GetLayer(i), what).Take()
                   : ReadHostObject(layup.GetPly(i), what).Take();
        // A missing ply stops the whole load, unlike a missing zone, which LoadZones can pass
        // over. The text counts from 1, so index 0 is named Ply 1.
        if (hostPly == nullptr) {
            throw Exception(
                ("Ply " + std::to_string(i + 1) + " not found in Laminate physical " + physicalName)
                    .c_str());
        }
        const Ply ply = Ply::FromHost(hostPly, materials);
        // Plies that are not valid are dropped without a message, so positions in the entry can
        // differ from the host's: if the second of three is dropped, the third gets index 1.
        if (ply.valid) {
            entry.AddPly(ply);
        }
    }
}

// --- Sending ------------------------------------------------------------------------------------

int PhysPropManager::SendToORVIA(
    const std::shared_ptr<Tarvik::Caeapi::IPhysicalManager>& hostManager,
    const ImportOffsets& offsets) {
    if (hostManager == nullptr) {
        return -1;
    }
    if (physProps.empty()) {
        return 0;
    }
    // Works as for materials, but with the offset for physical properties. It is read once, so
    // labels created in the loop do not move it.
    const int labelBase = offsets.importToExisting
                              ? std::max(offsets.physicalPropertyOffset, 0)
                              : NotedMaxLabel(hostManager->GetMaxLabel(), "physical properties");
    const UnitsConverter& converter = UnitsConverter::Instance();
    // The entries are only read. The new host objects go into createdPhysicals, and each entry
    // keeps the host object it was loaded from.
    for (const PhysProp& entry : physProps) {
        std::string hostName = entry.GetName();
        // An entry with id 12 and type "Shell" is sent as "Shell_12"; a bare entry, which has no
        // type either, as "_12".
        if (hostName.empty()) {
            hostName = entry.GetType() + "_" + std::to_string(entry.GetId());
        }
        // Done after the fallback, so that a made-up name is unique as well.
        if (offsets.importToExisting) {
            hostName = MakeUniqueName(*hostManager, hostName);
        }
        const std::optional<int> label =
            NotedNewLabel(labelBase, entry.GetId(), "physical property \"" + hostName + "\"");
        // The entry is left out and the loop goes on, so a result of 0 does not prove that every
        // entry was created.
        if (!label) {
            continue;
        }
        auto what = [&] { return "physical property \"" + hostName + "\""; };
        std::shared_ptr<Tarvik::Caeapi::IPhysical> created =
            SentHostObject(
                hostManager->CreatePhysical(entry.GetType().c_str(), hostName.c_str(), *label),
                what)
                .Take();
        if (created == nullptr) {
            return -1;
        }
        std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table =
            SentHostObject(created->GetEditablePropertyTable(), [&] {
                return "the properties of " + what();
            }).Take();
        if (table == nullptr) {
            return -1;
        }
        Write(agent, entry.cache(0), table);
        if (entry.IsLaminate()) {
            auto* layup = dynamic_cast<Tarvik::Caeapi::ILaminatePhysical*>(created.get());
            // The physical created above stays in the host and is not recorded in
            // createdPhysicals.
            if (layup == nullptr) {
                return -1;
            }
            for (const Ply& ply : entry.GetPlies()) {
                std::shared_ptr<Tarvik::Caeapi::IMaterial> material;
                // Id 0 means a ply without material, which needs no material manager.
                if (ply.materialId != 0) {
                    MaterialManager* materials =
                        agent != nullptr ? agent->GetMaterialManager() : nullptr;
                    Pelmor::CheckInvariant(materials != nullptr,
                                           "material manager for the ply materials");
                    MaterialIterator found = materials->Find(ply.materialId);
                    // When no material has the id, the ply is still added, with a null material.
                    if (!found.Done()) {
                        material = found.GetOrviaMaterial();
                    }
                }
                // Angle comes before thickness in this call, the reverse of PhysProp::GetPly; both
                // are converted first.
                layup->AddPly(material.get(), converter.Convert(kAngleQuantity, ply.angle),
                              converter.Convert(kLengthQuantity, ply.thickness), ply.label);
            }
            std::shared_ptr<Tarvik::Caeapi::IPropertyTable> layupTable =
                SentHostObject(layup->GetEditableLayupTable(), [&] {
                    return "the layup table of " + what();
                }).Take();
            if (layupTable == nullptr) {
                return -1;
            }
            // Cache 1 goes to the layup table and cache 0 to the property table above; cache 2 is
            // not sent.
            Write(agent, entry.cache(1), layupTable);
        }
        // Reached only when everything about the entry was written, so a lookup does not return a
        // half-filled property from this run.
        createdPhysicals[entry.GetId()] = created;
    }
    return 0;
}

// --- Adding, sorting and finding ----------------------------------------------------------------

int PhysPropManager::Add(int id, const std::string& name, const std::string& type,
                         const Attributes& cache0, const std::vector<Ply>& plies,
                         const Attributes& cache1, bool check) {
    // Comes before the reuse test, so a known id throws even when an equal entry could have been
    // reused.
    if (check && IndexOf(id) >= 0) {
        throw Exception("Add: Physical Property already exists", std::any(id));
    }
    // Policy 0 reuses entries of every type, policy 1 only those of the listed types, and any
    // other value none.
    if (reusePolicy == 0 || (reusePolicy == 1 && reusableTypes.count(type) != 0)) {
        const int equal = FindEqual(type, cache0, plies, cache1);
        if (equal >= 0) {
            const int reused = physProps[static_cast<std::size_t>(equal)].GetId();
            // If id 12 equals the stored entry 4, nothing is added, the call returns 4 and
            // GetReusedId(12) gives 4 later. emplace keeps the first mapping when the same id
            // comes again.
            reusedIds.emplace(id, reused);
            return reused;
        }
    }
    PhysProp entry(agent, id, name, type, cache0, cache1);
    // AddPly also marks the entry as a laminate, so one added without plies is sent as a plain
    // property.
    for (const Ply& ply : plies) {
        entry.AddPly(ply);
    }
    physProps.push_back(entry);
    sorted = false;
    return id;
}

int PhysPropManager::Add(int id, const std::string& name, const std::string& type,
                         const Attributes& cache0, bool check) {
    return Add(id, name, type, cache0, std::vector<Ply>(), Attributes(), check);
}

int PhysPropManager::FindEqual(const std::string& type, const Attributes& cache0,
                               const std::vector<Ply>& plies, const Attributes& cache1) const {
    for (std::size_t i = 0; i < physProps.size(); ++i) {
        const PhysProp& entry = physProps[i];
        // Name and id play no part in the comparison. The ply counts must match before std::equal
        // runs, because it reads as many plies from the second list as the first one has.
        if (entry.GetType() != type || !entry.cache(0).Equals(cache0) ||
            entry.NumPlies() != static_cast<int>(plies.size()) || !entry.cache(1).Equals(cache1)) {
            continue;
        }
        const std::vector<Ply>& own = entry.GetPlies();
        // Plies are compared pairwise in order, so the same plies in another sequence are not
        // equal.
        if (std::equal(own.begin(), own.end(), plies.begin(),
                       [](const Ply& a, const Ply& b) { return a.SameLayup(b); })) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PhysPropManager::Sort() {
    if (physProps.empty()) {
        return;
    }
    SortByIdRenumbering(physProps, IdOf, SetId);
    // Both lookup tables hold positions, which the sort has just changed. Setting hostKeyed to 0
    // makes FindOrviaPhysical key all entries again on its next call.
    byId.Reset();
    byHostId.clear();
    hostKeyed = 0;
    sorted = true;
}

PhysPropManager::Proxy PhysPropManager::Find(int id) {
    // Sorting may move entries and renumber repeated ids, so a position taken before this call may
    // afterwards mean another entry.
    if (!sorted) {
        Sort();
    }
    const int index = IndexOf(id);
    return index < 0 ? End() : Proxy(this, index);
}

PhysPropManager::Proxy PhysPropManager::Find(int id, const std::string& type) {
    // Scans in list order without sorting, so it can still tell apart entries that share an id but
    // differ in type.
    for (std::size_t i = 0; i < physProps.size(); ++i) {
        if (physProps[i].GetId() == id && physProps[i].GetType() == type) {
            return Proxy(this, static_cast<int>(i));
        }
    }
    return End();
}

std::string PhysPropManager::GetName(int id) const {
    const int index = IndexOf(id);
    return index < 0 ? std::string() : physProps[static_cast<std::size_t>(index)].GetName();
}

int PhysPropManager::IndexOf(int id) const {
    // Being const, this cannot sort; an unsorted list is searched through byId instead.
    return sorted ? IndexOfId(physProps, true, id, IdOf) : byId.Find(physProps, id, IdOf);
}

int PhysPropManager::FindOrviaPhysical(const std::shared_ptr<Tarvik::Caeapi::IPhysical>& physical,
                                       int elementLabel) const {
    if (physical == nullptr) {
        return -1;
    }
    const auto* layup = dynamic_cast<const Tarvik::Caeapi::ILaminatePhysical*>(physical.get());
    const bool zoned = layup != nullptr && layup->HasZones();
    // One host object answers one id: the entries of other ids hold other objects.
    for (; hostKeyed < physProps.size(); ++hostKeyed) {
        // Only entries added since the last call are keyed, as hostKeyed remembers how far the
        // table reaches.
        const PhysProp& entry = physProps[hostKeyed];
        if (entry.GetHost() != nullptr) {
            // All zones of one laminate hold the same host object and so share a key; the element
            // label picks the zone among them.
            byHostId[Uid::FromHost(entry.GetHost()->GetId()).GetHostId()].push_back(
                static_cast<int>(hostKeyed));
        }
    }
    const auto matches = [&](const PhysProp& entry) {
        // The range test stands before IsSame to save that host call for zones that cannot hold
        // the element. An entry that is no zone matches by its host object alone, whatever the
        // label.
        return entry.GetHost() != nullptr &&
               !(zoned && entry.IsLaminateZone() && !InElementRange(entry, elementLabel)) &&
               entry.GetHost()->IsSame(physical.get()) &&
               (!entry.IsLaminateZone() || entry.ContainsElement(elementLabel));
    };
    const auto candidates = byHostId.find(Uid::FromHost(physical->GetId()).GetHostId());
    if (candidates != byHostId.end()) {
        for (const int index : candidates->second) {
            const PhysProp& entry = physProps[static_cast<std::size_t>(index)];
            if (matches(entry)) {
                return entry.GetId();
            }
        }
    }
    // The host's id is only the key: an object it answered another id for is still found, by
    // the host's own comparison.
    for (const PhysProp& entry : physProps) {
        // A physical that matches no entry costs a walk over the whole list.
        if (matches(entry)) {
            return entry.GetId();
        }
    }
    return -1;
}

int PhysPropManager::GetReusedId(int id) const {
    auto it = reusedIds.find(id);
    // An id that was not replaced by another comes back unchanged, so callers can pass any id
    // through here.
    return it == reusedIds.end() ? id : it->second;
}

std::shared_ptr<Tarvik::Caeapi::IPhysical> PhysPropManager::GetCreatedPhysical(int id) const {
    auto it = createdPhysicals.find(id);
    // Entries are stored under their own ids, so an id that Add replaced has to go through
    // GetReusedId first.
    return it == createdPhysicals.end() ? nullptr : it->second;
}

PhysPropManager::Proxy PhysPropManager::End() {
    // One past the last entry, so the position is out of date once another entry is added.
    return Proxy(this, NumPhysProps());
}

const PhysProp& PhysPropManager::GetEntry(int index) const {
    Pelmor::CheckInvariant(index >= 0 && index < NumPhysProps(),
                           "physical-property index inside the manager");
    // The reference points into the vector, so adding an entry can invalidate it and sorting can
    // put another entry in its place.
    return physProps[static_cast<std::size_t>(index)];
}

}  // namespace PelmorOrvia
