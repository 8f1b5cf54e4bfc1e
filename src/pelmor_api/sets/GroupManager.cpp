#include "pelmor_api/sets/GroupManager.h"

#include <utility>

#include "caeapi/IGroup.h"
#include "caeapi/IGroupManager.h"

namespace PelmorOrvia {

int GroupManager::GetIdOfHostGroup(const std::shared_ptr<Tarvik::Caeapi::IGroup>& group) const {
    if (group == nullptr) {
        return -1;
    }
    for (const Group& entry : groups) {
        if (entry.host != nullptr && entry.host->IsSame(group.get())) {
            return entry.id;
        }
    }
    return -1;
}

std::shared_ptr<Tarvik::Caeapi::IGroup> GroupManager::GetHostGroup(int id) const {
    auto it = hostGroups.find(id);
    if (it == hostGroups.end() || it->second == nullptr) {
        return nullptr;
    }
    if (hostGroupManager != nullptr) {
        std::shared_ptr<Tarvik::Caeapi::IGroup> counterpart(
            hostGroupManager->GetMatchingGroup(it->second.get()));
        if (counterpart != nullptr) {
            return counterpart;
        }
    }
    return it->second;
}

void GroupManager::SetHostGroupManager(std::shared_ptr<Tarvik::Caeapi::IGroupManager> manager) {
    hostGroupManager = std::move(manager);
}

}  // namespace PelmorOrvia
