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
    if (static_cast<unsigned int>(index) >= regions.size()) {
        throw Exception("RegionManager::GetRegion index out of range.");
    }
    return &regions[static_cast<std::size_t>(index)];
}

Region* RegionManager::Find(const Uid& uid) {
    for (Region& region : regions) {
        if (region.GetUid() == uid) {
            return &region;
        }
    }
    throw Exception("RegionManager::Find: Specified uid not found.");
}

int RegionManager::FindByName(const std::string& name, std::vector<Region*>& found) {
    found.clear();
    for (Region& region : regions) {
        if (region.GetName() == name) {
            found.push_back(&region);
        }
    }
    return static_cast<int>(found.size());
}

void RegionManager::SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) {
    agent = std::move(newAgent);
    AttAccessNthOrvia<RegionManager>::SetAgent(agent);
}

Uid RegionManager::Add(int label, const std::string& name, const std::string& typeName,
                       const Attributes& attributes, const std::vector<TargetSet>& targetSets) {
    Region& region = regions.emplace_back(label, name, typeName, attributes, targetSets);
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
        if (!regions.empty()) {
            NoteSendRefusal("the regions: the host answered no region manager");
        }
        return 0;
    }
    for (Region& region : regions) {
        region.SendToORVIA(*hostManager, offsets);
    }
    return 0;
}

}  // namespace PelmorOrvia
