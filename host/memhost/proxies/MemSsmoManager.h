/*
 * Gives access to the simulation objects held under one owner record, with no fields beyond those
 * of the base.
 */
#pragma once

#include <memory>

#include "caeapi/ISsmoManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The simulation objects of a FEM or SIM.
class MemSsmoManager final : public EntityProxy<Tarvik::Caeapi::ISsmoManager> {
  public:
    MemSsmoManager(std::shared_ptr<HostDb> db, Key owner)
        : EntityProxy(std::move(db), owner, "ISsmoManager") {}

    int GetNumSsmos() const override;
    Tarvik::Caeapi::ISsmo* GetSsmo(int index) const override;
    // A caller that wants a fresh label for CreateSsmo can add 1 to this.
    int GetMaxLabel() const override;
    Tarvik::Caeapi::ISsmo* CreateSsmo(const char* type, const char* name, int label,
                                      int flags) override;
};

}  // namespace Memhost
