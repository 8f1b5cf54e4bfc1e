#pragma once

#include <memory>

#include "caeapi/ILbcGroup.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The loads (kind 1), constraints (2) or simulation objects (3) of a solution or step (the key is
// the owner's).
class MemLbcGroup final : public EntityProxy<Tarvik::Caeapi::ILbcGroup> {
  public:
    MemLbcGroup(std::shared_ptr<HostDb> db, Key owner, int kind);

    static bool IsKind(int kind) { return kind >= 1 && kind <= 3; }
    // The child list of a solution or step that holds the group of that kind.
    static const char* Role(int kind);

    int GetNumLbcs() const override;
    Tarvik::Caeapi::ILbc* GetLbc(int index) const override;
    void AddLbc(Tarvik::Caeapi::ILbc* lbc) override;

  private:
    const char* role_;
};

}  // namespace Memhost
