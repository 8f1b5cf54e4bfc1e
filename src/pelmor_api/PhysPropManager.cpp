/*
 * Resolves a host property to an entry id by a linear scan in which the first match wins, and
 * looks up created properties by id in a map.
 */
#include "pelmor_api/PhysPropManager.h"

#include <algorithm>

#include "caeapi/ILaminatePhysical.h"
#include "caeapi/IPhysical.h"

namespace PelmorOrvia {

namespace {

// Needs ascending elements, as only the two ends are compared; an empty list gives -1 for both, so
// no label from 0 up passes.
bool InRange(const PhysProp& entry, int label) {
    const int first = entry.elements.empty() ? -1 : entry.elements.front();
    const int last = entry.elements.empty() ? -1 : entry.elements.back();
    return first <= label && label <= last;
}

}  // namespace

int PhysPropManager::FindOrviaPhysical(const std::shared_ptr<Tarvik::Caeapi::IPhysical>& physical,
                                       int elementLabel) const {
    if (physical == nullptr) {
        return -1;
    }
    const auto* laminate = dynamic_cast<const Tarvik::Caeapi::ILaminatePhysical*>(physical.get());
    const bool zoned = laminate != nullptr && laminate->HasZones();
    for (const PhysProp& entry : physProps) {
        if (entry.host == nullptr) {
            continue;
        }
        // With elements {10, 20, 30}, label 40 is dropped here, while label 25 passes and is
        // refused by the binary search after IsSame.
        if (zoned && entry.zone && !InRange(entry, elementLabel)) {
            continue;
        }
        if (!entry.host->IsSame(physical.get())) {
            continue;
        }
        if (!entry.zone ||
            std::binary_search(entry.elements.begin(), entry.elements.end(), elementLabel)) {
            return entry.id;
        }
    }
    return -1;
}

std::shared_ptr<Tarvik::Caeapi::IPhysical> PhysPropManager::GetCreatedPhysical(int id) const {
    auto it = createdPhysicals.find(id);
    return it == createdPhysicals.end() ? nullptr : it->second;
}

}  // namespace PelmorOrvia
