#pragma once

#include <memory>

#include "caeapi/IDOFSetManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The DOF sets of a SIM; a new set takes the next free label.
class MemDofSetManager final : public EntityProxy<Tarvik::Caeapi::IDOFSetManager> {
  public:
    MemDofSetManager(std::shared_ptr<HostDb> db, Key sim)
        : EntityProxy(std::move(db), sim, "IDOFSetManager") {}

    int GetNumDOFSets() const override;
    Tarvik::Caeapi::IDOFSet* GetDOFSet(int index) const override;
    bool IsNameAvailable(const char* name) const override;
    Tarvik::Caeapi::IDOFSet* CreateDOFSet(const char* name) override;
};

}  // namespace Memhost
