#pragma once

#include <memory>

#include "caeapi/IPhysicalManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The physical properties of a FEM or SIM. A new laminate gets its layup and ply tables too.
class MemPhysicalManager final : public EntityProxy<Tarvik::Caeapi::IPhysicalManager> {
  public:
    MemPhysicalManager(std::shared_ptr<HostDb> db, Key owner)
        : EntityProxy(std::move(db), owner, "IPhysicalManager") {}

    int GetNumPhysicals() const override;
    Tarvik::Caeapi::IPhysical* GetPhysical(int index) const override;
    int GetMaxLabel() const override;
    bool IsNameAvailable(const char* name) const override;
    Tarvik::Caeapi::IPhysical* CreatePhysical(const char* type, const char* name,
                                              int label) override;
};

}  // namespace Memhost
