#include "pelmor_api/sets/SsmoManager.h"

#include "caeapi/ISsmo.h"

namespace PelmorOrvia {

int SsmoManager::GetIdOf(const std::shared_ptr<Tarvik::Caeapi::ISsmo>& ssmo) const {
    if (ssmo == nullptr) {
        return -1;
    }
    for (const Ssmo& entry : ssmos) {
        if (entry.host != nullptr && entry.host->IsSame(ssmo.get())) {
            return entry.id;
        }
    }
    return -1;
}

std::shared_ptr<Tarvik::Caeapi::ISsmo> SsmoManager::FindHostSsmo(int id) const {
    auto it = createdHostObjects.find(id);
    return it == createdHostObjects.end() ? nullptr : it->second;
}

}  // namespace PelmorOrvia
