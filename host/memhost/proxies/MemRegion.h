#pragma once

#include <memory>

#include "caeapi/IRegion.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A region of the store with its target set slots.
class MemRegion final
    : public WithPropertyTable<
          WithTypeName<WithId<WithLabel<WithName<EntityProxy<Tarvik::Caeapi::IRegion>>>>>> {
  public:
    MemRegion(std::shared_ptr<HostDb> db, Key key)
        : WithPropertyTable(std::move(db), key, "IRegion") {}

    Tarvik::Caeapi::ITargetSet* GetTargetSet(int index) const override;
};

}  // namespace Memhost
