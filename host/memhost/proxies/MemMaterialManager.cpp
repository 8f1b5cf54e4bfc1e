/*
 * Serves the "materials" child list of the owner's record. Lookups and creation first get a key
 * from the shared base helpers, then Make wraps that key in a proxy.
 */
#include "memhost/proxies/MemMaterialManager.h"

#include "memhost/proxies/MemMaterial.h"

namespace Memhost {

// The flag is ignored: the count is the same either way.
int MemMaterialManager::GetNumMaterials(bool /*batchFlag*/) const {
    return CountOf("GetNumMaterials", "materials");
}

Tarvik::Caeapi::IMaterial* MemMaterialManager::GetMaterial(int index) const {
    return Make<MemMaterial>(ChildAt("GetMaterial", "materials", index));
}

int MemMaterialManager::GetMaxLabel() const {
    return MaxLabelOf("GetMaxLabel", "materials");
}

bool MemMaterialManager::IsNameAvailable(const char* name) const {
    return NameFree("IsNameAvailable", "materials", name);
}

Tarvik::Caeapi::IMaterial* MemMaterialManager::CreateMaterial(const char* type, const char* name,
                                                              int label) {
    return Make<MemMaterial>(
        CreateChild("CreateMaterial", "materials", EntityKind::Material, type, name, label));
}

// FindByName is not given the operation name, so Proceed is asked here first; a refusal gives
// nullptr without a search.
Tarvik::Caeapi::IMaterial* MemMaterialManager::FindMaterial(const char* name) const {
    return Proceed("FindMaterial") ? Make<MemMaterial>(FindByName("materials", name)) : nullptr;
}

}  // namespace Memhost
