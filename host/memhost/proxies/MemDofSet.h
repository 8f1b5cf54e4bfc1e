#pragma once

#include <memory>

#include "caeapi/IDOFSet.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A DOF set of the store: parallel lists of nodes and DOF codes.
class MemDofSet final : public WithLabel<WithName<WithId<EntityProxy<Tarvik::Caeapi::IDOFSet>>>> {
  public:
    MemDofSet(std::shared_ptr<HostDb> db, Key key) : WithLabel(std::move(db), key, "IDOFSet") {}

    int GetNumEntries() const override;
    int GetEntries(int count, int* nodes, int* codes) const override;
    void SetEntries(int count, const int* nodes, const int* codes) override;
};

}  // namespace Memhost
