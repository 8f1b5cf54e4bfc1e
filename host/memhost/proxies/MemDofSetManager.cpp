/*
 * Lists and creates the DOF sets under the "dofSets" role, going through the shared child helpers
 * and wrapping the resulting keys in MemDofSet.
 */
#include "memhost/proxies/MemDofSetManager.h"

#include "memhost/proxies/MemDofSet.h"

namespace Memhost {

int MemDofSetManager::GetNumDOFSets() const {
    return CountOf("GetNumDOFSets", "dofSets");
}

Tarvik::Caeapi::IDOFSet* MemDofSetManager::GetDOFSet(int index) const {
    return Make<MemDofSet>(ChildAt("GetDOFSet", "dofSets", index));
}

bool MemDofSetManager::IsNameAvailable(const char* name) const {
    return NameFree("IsNameAvailable", "dofSets", name);
}

Tarvik::Caeapi::IDOFSet* MemDofSetManager::CreateDOFSet(const char* name) {
    // One above the highest label in use, so gaps are not refilled: 1, 2 and 5 lead to 6.
    int label = HighestLabel("dofSets") + 1;
    return Make<MemDofSet>(
        CreateChild("CreateDOFSet", "dofSets", EntityKind::DofSet, "DOF Set", name, label));
}

}  // namespace Memhost
