/*
 * Looks materials up by linear search, by id through IndexOf or by host identity, so the first of
 * several matching entries wins.
 */
#include "pelmor_api/MaterialManager.h"

#include <cstddef>

#include "caeapi/IMaterial.h"
#include "pelmor_api/Invariant.h"

namespace PelmorOrvia {

MaterialIterator MaterialManager::Find(int id) const {
    Pelmor::CheckInvariant(id >= 0);
    const int index = IndexOf(id);
    // A miss comes back as -1 and becomes the count: with 3 materials the cursor starts at 3 and
    // Done is true at once.
    return MaterialIterator(*this, index < 0 ? NumMaterials() : index);
}

std::string MaterialManager::GetMaterialName(int id) const {
    const int index = IndexOf(id);
    return index < 0 ? std::string() : materials[static_cast<std::size_t>(index)].name;
}

int MaterialManager::FindOrviaMaterial(
    const std::shared_ptr<Tarvik::Caeapi::IMaterial>& material) const {
    if (material == nullptr) {
        return -1;
    }
    for (const Material& entry : materials) {
        // Entries without a host are passed over first, so IsSame is not handed a null pointer.
        if (entry.host != nullptr && material->IsSame(entry.host.get())) {
            return entry.id;
        }
    }
    return -1;
}

int MaterialManager::IndexOf(int id) const {
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (materials[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace PelmorOrvia
