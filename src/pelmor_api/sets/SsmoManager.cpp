/*
 * Keeps the simulation objects in one vector, filled from the host by InitializeFromORVIA and by
 * the importer through Add, and creates the importer's ones in the host with SendToORVIA. Lookup
 * by id relies on the order that Sort sets up, and the sorted flag tells Find and MaxId whether to
 * run it first. Lookups by host object and by type and name use indexes of positions, which Sort
 * discards because it moves the objects. Host objects created by a send are kept apart, under the
 * id of their entry.
 */
#include "pelmor_api/sets/SsmoManager.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/ISsmo.h"
#include "caeapi/ISsmoManager.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/ManagerShape.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/base/SortById.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

namespace {

int IdOf(const Ssmo& ssmo) {
    return ssmo.id;
}

}  // namespace

SsmoManager::SsmoManager() : AttAccessNthOrvia<SsmoManager>(this) {}

SsmoManager::~SsmoManager() = default;

Attributes& SsmoManager::cache(int index, int cacheNum) {
    // The check must come first, since the vector's operator[] does not test the index.
    CheckCacheAccess(kSsmoManagerTexts, index, NumSsmos(), cacheNum, NumCaches());
    return ssmos[static_cast<std::size_t>(index)].cache(cacheNum);
}

std::shared_ptr<Tarvik::Caeapi::IPropertyValue> SsmoManager::orviapt(
    const std::string& propertyName, int index) {
    CheckOrviaptIndex(kSsmoManagerTexts, index, NumSsmos());
    return ssmos[static_cast<std::size_t>(index)].orviapt(propertyName);
}

void SsmoManager::SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) {
    agent = std::move(newAgent);
    AttAccessNthOrvia<SsmoManager>::SetAgent(agent);
}

int SsmoManager::InitializeFromORVIA(
    const std::shared_ptr<const Tarvik::Caeapi::ISsmoManager>& hostManager) {
    if (hostManager == nullptr) {
        return -1;
    }
    ReadHostList(
        hostManager->GetNumSsmos(), "simulation objects",
        [&](int i) { return std::shared_ptr<Tarvik::Caeapi::ISsmo>(hostManager->GetSsmo(i)); },
        [&](std::shared_ptr<Tarvik::Caeapi::ISsmo> host) {
            if (host->IsUsable()) {
                ssmos.emplace_back(agent, std::move(host));
            }
        });
    // Host labels may come in any order and may repeat ids already present, so the objects count
    // as unsorted until Sort has run.
    sorted = false;
    Sort();
    return 0;
}

int SsmoManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ISsmoManager>& hostManager,
                             const ImportOffsets& offsets, SsmoLocation location) {
    if (hostManager == nullptr) {
        return -1;
    }
    if (ssmos.empty()) {
        return 0;
    }
    // Read once, before the loop, because the objects created there can raise the host's highest
    // label. With a highest label of 40, ids 1 and 2 become 41 and 42; a fresh read for the second
    // would give 43.
    const int labelOffset = offsets.importToExisting
                                ? offsets.allOthersOffset
                                : NotedMaxLabel(hostManager->GetMaxLabel(), "simulation objects");
    for (const Ssmo& ssmo : ssmos) {
        if (ssmo.location != location) {
            continue;
        }
        // An unnamed object of type "Load" with id 7 is sent as "Load_7"; the entry itself stays
        // unnamed.
        const std::string name =
            ssmo.name.empty() ? ssmo.typeName + "_" + std::to_string(ssmo.id) : ssmo.name;
        const std::optional<int> label =
            NotedNewLabel(labelOffset, ssmo.id, "simulation object \"" + name + "\"");
        // An object that gets no label is passed over and the loop goes on, whereas a refused
        // object or table below ends the whole send.
        if (!label) {
            continue;
        }
        auto what = [&] { return "simulation object \"" + name + "\""; };
        std::shared_ptr<Tarvik::Caeapi::ISsmo> created =
            SentHostObject(hostManager->CreateSsmo(ssmo.typeName.c_str(), name.c_str(), *label, 0),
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
        if (ssmo.attributes.Size() > 0) {
            // Writing attributes needs the agent, which FeModel binds before anything is sent.
            Pelmor::CheckInvariant(agent != nullptr, "SSMO manager bound to an attribute agent");
            agent->SendToORVIA(ssmo.attributes, table);
        }
        // Recorded only once the table and attributes are done, so an object whose table was
        // refused is not found by FindHostSsmo. The key is the entry's id, not the host label; a
        // later send under the same id replaces the handle.
        createdHostObjects[ssmo.id] = std::move(created);
    }
    return 0;
}

void SsmoManager::Add(int id, const std::string& name, const std::string& typeName,
                      const Attributes& attributes, SsmoLocation location) {
    Ssmo ssmo(agent);
    ssmo.id = id;
    ssmo.name = name;
    ssmo.typeName = typeName;
    ssmo.attributes = attributes;
    ssmo.location = location;
    // Ids handed out in rising order keep the objects sorted, so that the importer's MaxId before
    // each new object is a look at the last one.
    sorted = sorted && (ssmos.empty() || id > ssmos.back().id);
    // An id equal to the last one clears the flag too, because sorted also means unique. After a
    // last id of 7, adding 8 keeps the flag, while adding 7 or 3 makes the next Find or MaxId sort
    // and possibly renumber.
    ssmos.push_back(std::move(ssmo));
}

void SsmoManager::Sort() {
    // Both indexes hold positions in ssmos, which the sort is about to change. Setting hostKeyed
    // back to 0 makes the next GetIdOf key all objects again.
    byTypeAndName.Reset();
    byHostId.clear();
    hostKeyed = 0;
    // The sort is stable so that, among equal ids, the object appended first keeps its id and the
    // later ones are renumbered.
    std::stable_sort(ssmos.begin(), ssmos.end(),
                     [](const Ssmo& a, const Ssmo& b) { return a.id < b.id; });
    auto repeat = std::adjacent_find(ssmos.begin(), ssmos.end(),
                                     [](const Ssmo& a, const Ssmo& b) { return a.id == b.id; });
    if (repeat != ssmos.end()) {
        // The whole tail is renumbered, not just the repeats, since a raised id could meet the
        // next one: [2, 4, 4, 5, 20] becomes [2, 4, 5, 6, 7]. Only id changes; label keeps the
        // host's number.
        for (auto it = repeat + 1; it != ssmos.end(); ++it) {
            it->id = (it - 1)->id + 1;
        }
    }
    sorted = true;
}

SsmoManager::Proxy SsmoManager::Find(int id, const std::string& typeName) {
    if (!sorted) {
        Sort();
    }
    const int index = IndexOfId(ssmos, true, id, IdOf);
    // Ids are unique after the sort, so a single hit decides: an object with this id but another
    // type name counts as not found.
    const bool found = index >= 0 && ssmos[static_cast<std::size_t>(index)].typeName == typeName;
    return Proxy(this, found ? index : NumSsmos());
}

int SsmoManager::MaxId() {
    if (ssmos.empty()) {
        return 0;
    }
    if (!sorted) {
        Sort();
    }
    return ssmos.back().id;
}

int SsmoManager::GetIdOf(const std::shared_ptr<Tarvik::Caeapi::ISsmo>& ssmo) const {
    if (ssmo == nullptr) {
        return -1;
    }
    // One host object answers one id: the entries of other ids hold other objects.
    for (; hostKeyed < ssmos.size(); ++hostKeyed) {
        // Keying resumes at hostKeyed, so a call handles just the objects appended since the last
        // one. The members are mutable to allow this in a const method.
        const Ssmo& entry = ssmos[hostKeyed];
        if (entry.host != nullptr) {
            byHostId[Uid::FromHost(entry.host->GetId()).GetHostId()].push_back(
                static_cast<int>(hostKeyed));
        }
    }
    const auto candidates = byHostId.find(Uid::FromHost(ssmo->GetId()).GetHostId());
    if (candidates != byHostId.end()) {
        // Several entries may share a host id, so the id only narrows the choice and IsSame
        // decides. Keyed entries have a host object, hence no null test here, unlike in the full
        // pass below.
        for (const int index : candidates->second) {
            const Ssmo& entry = ssmos[static_cast<std::size_t>(index)];
            if (entry.host->IsSame(ssmo.get())) {
                return entry.id;
            }
        }
    }
    // The host's id is only the key: an object it answered another id for is still found, by
    // the host's own comparison.
    for (const Ssmo& entry : ssmos) {
        if (entry.host != nullptr && entry.host->IsSame(ssmo.get())) {
            return entry.id;
        }
    }
    return -1;
}

int SsmoManager::IndexOfTypeAndName(const std::string& typeName, const std::string& name) const {
    // The NUL keeps the two parts distinct: without it, type "ab" with name "c" and type "a" with
    // name "bc" would both give "abc".
    const auto key = [](const std::string& type, const std::string& text) {
        std::string joined = type;
        joined += '\0';
        joined += text;
        return joined;
    };
    return byTypeAndName.Find(ssmos, key(typeName, name),
                              [&key](const Ssmo& ssmo) { return key(ssmo.typeName, ssmo.name); });
}

std::shared_ptr<Tarvik::Caeapi::ISsmo> SsmoManager::FindHostSsmo(int id) const {
    // Holds only objects created by SendToORVIA; those read by InitializeFromORVIA are reached
    // through their entry's host field.
    auto it = createdHostObjects.find(id);
    return it == createdHostObjects.end() ? nullptr : it->second;
}

const Ssmo& SsmoManager::GetEntry(int index) const {
    // A cursor that is Done stands at NumSsmos() or beyond, so reading its id, name or type fails
    // here.
    Pelmor::CheckInvariant(index >= 0 && index < NumSsmos(), "SSMO index inside the objects");
    return ssmos[static_cast<std::size_t>(index)];
}

}  // namespace PelmorOrvia
