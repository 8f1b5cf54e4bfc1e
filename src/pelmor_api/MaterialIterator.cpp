/*
 * Reads a manager's entries by position; the cursor holds only a pointer and an index, so the
 * manager must outlive it.
 */
#include "pelmor_api/MaterialIterator.h"

#include <cstddef>

#include "caeapi/IMaterial.h"
#include "pelmor_api/MaterialManager.h"

namespace PelmorOrvia {

MaterialIterator::MaterialIterator(const MaterialManager& manager) : MaterialIterator(manager, 0) {}

MaterialIterator::MaterialIterator(const MaterialManager& manager, int index)
    : manager(&manager), index(index) {}

bool MaterialIterator::Done() const {
    return index < 0 || index >= manager->NumMaterials();
}

std::shared_ptr<Tarvik::Caeapi::IMaterial> MaterialIterator::GetOrviaMaterial() const {
    // Guards the subscript below, which does no bounds check of its own.
    if (Done()) {
        return nullptr;
    }
    return manager->materials[static_cast<std::size_t>(index)].host;
}

}  // namespace PelmorOrvia
