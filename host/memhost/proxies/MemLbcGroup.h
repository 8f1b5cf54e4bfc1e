#pragma once

#include <memory>

#include "caeapi/ILbcGroup.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The loads, constraints or simulation objects (by Tarvik::Caeapi::LbcGroupKind) of a solution or
// step (the key is the owner's).
class MemLbcGroup final : public EntityProxy<Tarvik::Caeapi::ILbcGroup> {
  public:
    MemLbcGroup(std::shared_ptr<HostDb> db, Key owner, int kind);

    static bool IsKind(int kind) {
        return kind >= Tarvik::Caeapi::kLoadGroup && kind <= Tarvik::Caeapi::kSimulationObjectGroup;
    }
    // The child list of a solution or step that holds the group of that kind.
    static const char* Role(int kind);

    int GetNumLbcs() const override;
    Tarvik::Caeapi::ILbc* GetLbc(int index) const override;
    void AddLbc(Tarvik::Caeapi::ILbc* lbc) override;

  private:
    const char* role_;
};

}  // namespace Memhost
