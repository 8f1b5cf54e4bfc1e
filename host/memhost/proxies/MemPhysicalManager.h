#pragma once

#include <vector>

#include <memory>

#include "caeapi/IPhysicalManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The physical properties of a FEM or SIM. A new laminate gets its layup and ply tables too.
class MemPhysicalManager final : public EntityProxy<Tarvik::Caeapi::IPhysicalManager> {
  public:
    // A SIM's manager also shows the physical properties of its FEM (inherited), after its own;
    // what it creates stays its own.
    MemPhysicalManager(std::shared_ptr<HostDb> db, Key owner, Key inherited = 0)
        : EntityProxy(std::move(db), owner, "IPhysicalManager"), inherited_(inherited) {}

    int GetNumPhysicals() const override;
    Tarvik::Caeapi::IPhysical* GetPhysical(int index) const override;
    int GetMaxLabel() const override;
    bool IsNameAvailable(const char* name) const override;
    Tarvik::Caeapi::IPhysical* CreatePhysical(const char* type, const char* name,
                                              int label) override;

  private:
    // The owner's physical properties followed by the inherited owner's.
    std::vector<Key> Visible() const;

    Key inherited_;
};

}  // namespace Memhost
