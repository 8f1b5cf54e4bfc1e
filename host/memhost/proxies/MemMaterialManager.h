/*
 * Declares the manager through which a caller counts, fetches, creates and finds materials. It has
 * no fields of its own, so its answers come from the store through the owner's key.
 */
#pragma once

#include <memory>

#include "caeapi/IMaterialManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The materials of a FEM or SIM (the key is the owner's).
class MemMaterialManager final : public EntityProxy<Tarvik::Caeapi::IMaterialManager> {
  public:
    // The owner's key serves as this proxy's own key, so Record() is the owner's record.
    MemMaterialManager(std::shared_ptr<HostDb> db, Key owner)
        : EntityProxy(std::move(db), owner, "IMaterialManager") {}

    int GetNumMaterials(bool batchFlag) const override;
    Tarvik::Caeapi::IMaterial* GetMaterial(int index) const override;
    int GetMaxLabel() const override;
    bool IsNameAvailable(const char* name) const override;
    Tarvik::Caeapi::IMaterial* CreateMaterial(const char* type, const char* name,
                                              int label) override;
    Tarvik::Caeapi::IMaterial* FindMaterial(const char* name) const override;
};

}  // namespace Memhost
