#pragma once

#include <cstddef>
#include <memory>
#include <vector>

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
    // The members this object has looked at, so that adding the n-th member costs the same as
    // the first (a step's group of a thousand carried loads). The store stays the truth: members
    // added through another object since are looked at on the next add.
    std::vector<unsigned char> seen_;
    std::size_t seenCount_ = 0;
    std::vector<Key>* members_ = nullptr;
};

}  // namespace Memhost
