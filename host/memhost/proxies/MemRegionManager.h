/*
 * Declares the manager for counting, fetching, naming and creating regions; it keeps no state
 * beyond what its base holds.
 */
#pragma once

#include <memory>

#include "caeapi/IRegionManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The regions of a SIM.
class MemRegionManager final : public EntityProxy<Tarvik::Caeapi::IRegionManager> {
  public:
    // The SIM's key is this proxy's key, so new regions become that SIM's children.
    MemRegionManager(std::shared_ptr<HostDb> db, Key sim)
        : EntityProxy(std::move(db), sim, "IRegionManager") {}

    int GetNumRegions() const override;
    Tarvik::Caeapi::IRegion* GetRegion(int index) const override;
    bool IsNameAvailable(const char* name) const override;
    Tarvik::Caeapi::IRegion* CreateRegion(const char* type, const char* name, int label) override;
};

}  // namespace Memhost
