/*
 * Keeps the regions in one list, in the order read or added, and finds them by index, Uid or name.
 * The Uid and name look-ups use hash maps from key to list index, which KeyNewRegions brings up to
 * date at the start of each search, so adding a region does no key work. The agent is handed to a
 * region when it enters the list, so SetAgent has to come before Add and InitializeFromORVIA.
 */
#include "pelmor_api/sets/RegionManager.h"

#include <utility>

#include "caeapi/IRegion.h"
#include "caeapi/IRegionManager.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

RegionManager::RegionManager() : AttAccessNthOrvia<RegionManager>(this) {}

Region* RegionManager::GetRegion(int index) {
    // The cast makes one comparison cover both ends: -1 becomes the largest unsigned value and is
    // refused like an index past the end.
    if (static_cast<unsigned int>(index) >= regions.size()) {
        throw Exception("RegionManager::GetRegion index out of range.");
    }
    return &regions[static_cast<std::size_t>(index)];
}

void RegionManager::KeyNewRegions() {
    // A region's Uid and name never change, and regions are only appended.
    for (; keyed < regions.size(); ++keyed) {
        const Region& region = regions[keyed];
        const Uid& uid = region.GetUid();
        const int index = static_cast<int>(keyed);
        if (uid.localId != 0) {
            // emplace leaves an existing key alone, so the earliest region with a given key wins.
            // byName instead collects the indexes of all regions with that name, in list order.
            byLocalId.emplace(uid.localId, index);
        } else {
            byHostIdOfHostRegions.emplace(uid.hostId, index);
        }
        byHostId.emplace(uid.hostId, index);
        byName[region.GetName()].push_back(index);
    }
}

Region* RegionManager::Find(const Uid& uid) {
    KeyNewRegions();
    // The first region whose Uid equals this one: a module Uid equals the module Uid of its serial
    // and a host Uid (serial 0) of its host id; a host Uid equals any Uid of its host id.
    int first = -1;
    // Keeps the lowest index met so far, which gives the same result as a scan from the front. If
    // a serial is found at index 5 and the host id at index 2, region 2 is returned.
    const auto consider = [&first](const std::unordered_map<int, int>& keys, int key) {
        const auto at = keys.find(key);
        if (at != keys.end() && (first < 0 || at->second < first)) {
            first = at->second;
        }
    };
    if (uid.localId != 0) {
        consider(byLocalId, uid.localId);
        consider(byHostIdOfHostRegions, uid.hostId);
    } else {
        consider(byHostId, uid.hostId);
    }
    if (first < 0) {
        throw Exception("RegionManager::Find: Specified uid not found.");
    }
    return &regions[static_cast<std::size_t>(first)];
}

int RegionManager::FindByName(const std::string& name, std::vector<Region*>& found) {
    KeyNewRegions();
    found.clear();
    // The name must match exactly, including case, unlike the group look-up by name.
    const auto at = byName.find(name);
    if (at != byName.end()) {
        for (int index : at->second) {
            found.push_back(&regions[static_cast<std::size_t>(index)]);
        }
    }
    return static_cast<int>(found.size());
}

void RegionManager::SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) {
    agent = std::move(newAgent);
    // Passes the member, since newAgent is empty after the move. Regions already in the list keep
    // the agent they had.
    AttAccessNthOrvia<RegionManager>::SetAgent(agent);
}

Uid RegionManager::Add(int label, const std::string& name, const std::string& typeName,
                       const Attributes& attributes, const std::vector<TargetSet>& targetSets) {
    Region& region = regions.emplace_back(label, name, typeName, attributes, targetSets);
    // The constructor for module-made regions takes no agent, and sending a region with attributes
    // fails an invariant without one.
    region.SetAgent(agent);
    return region.GetUid();
}

int RegionManager::InitializeFromORVIA(
    std::shared_ptr<const Tarvik::Caeapi::IRegionManager> hostManager) {
    if (hostManager == nullptr) {
        return 0;
    }
    // A region the host answers null for stays in its place, empty.
    const int count = NoteRefusedCount(hostManager->GetNumRegions(), "regions");
    HostListWalk walk;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Tarvik::Caeapi::IRegion> host =
            ReadHostObject(hostManager->GetRegion(i), [i] {
                return HostItemName("regions", i);
            }).Take();
        if (host == nullptr) {
            // A null that ends the list adds nothing; another null falls through and is appended
            // as an empty region, so later regions keep their host index. There is no guard
            // against reading twice: each call appends.
            if (walk.EndsAtNull()) {
                break;
            }
        } else {
            walk.Held();
        }
        regions.emplace_back(agent, std::move(host));
    }
    return 0;
}

int RegionManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IRegionManager>& hostManager,
                               const ImportOffsets& offsets) {
    if (hostManager == nullptr) {
        // A missing manager is noted only when there is something to send.
        if (!regions.empty()) {
            NoteSendRefusal("the regions: the host answered no region manager");
        }
        return 0;
    }
    for (Region& region : regions) {
        // The result is not looked at, so a region that fails does not keep the following ones
        // from being sent.
        region.SendToORVIA(*hostManager, offsets);
    }
    return 0;
}

}  // namespace PelmorOrvia
