/*
 * Serves the "regions" child list of the owner's record: the base helpers count, look up, check
 * names and create, and keys become MemRegion proxies.
 */
#include "memhost/proxies/MemRegionManager.h"

#include "memhost/proxies/MemRegion.h"

namespace Memhost {

int MemRegionManager::GetNumRegions() const {
    return CountOf("GetNumRegions", "regions");
}

Tarvik::Caeapi::IRegion* MemRegionManager::GetRegion(int index) const {
    return Make<MemRegion>(ChildAt("GetRegion", "regions", index));
}

bool MemRegionManager::IsNameAvailable(const char* name) const {
    return NameFree("IsNameAvailable", "regions", name);
}

Tarvik::Caeapi::IRegion* MemRegionManager::CreateRegion(const char* type, const char* name,
                                                        int label) {
    // CreateChild does the storing; this call only wraps the key it returns.
    return Make<MemRegion>(
        CreateChild("CreateRegion", "regions", EntityKind::Region, type, name, label));
}

}  // namespace Memhost
