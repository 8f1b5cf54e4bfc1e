#pragma once

#include <memory>

#include "caeapi/ILbc.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A load, constraint or simulation object of a SIM, with its target set slots and distribution.
class MemLbc final
    : public WithSame<WithPropertyTable<WithTypeName<WithName<EntityProxy<Tarvik::Caeapi::ILbc>>>>,
                      Tarvik::Caeapi::ILbc> {
  public:
    MemLbc(std::shared_ptr<HostDb> db, Key key) : WithSame(std::move(db), key, "ILbc") {}

    const char* GetNeutralName() const override;
    const char* GetDescriptorName() const override;
    Tarvik::Caeapi::ITargetSet* GetTargetSet(int index) const override;
    bool IsEmpty() const override;
    bool IsFullyMeshed() const override;
    Tarvik::Caeapi::IDistributedLbc* GetDistribution() const override;
};

}  // namespace Memhost
