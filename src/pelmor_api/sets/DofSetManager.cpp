#include "pelmor_api/sets/DofSetManager.h"

#include "caeapi/IDOFSet.h"

namespace PelmorOrvia {

std::shared_ptr<Tarvik::Caeapi::IDOFSet> DofSetManager::FindHostDofSet(int label) const {
    auto it = hostDofSets.find(label);
    return it == hostDofSets.end() ? nullptr : it->second;
}

}  // namespace PelmorOrvia
