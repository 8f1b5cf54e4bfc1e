#pragma once

#include <memory>

#include "caeapi/IDistributedLbc.h"
#include "memhost/LbcDistribution.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The distribution of an LBC (the key is the LBC's).
class MemDistributedLbc final : public EntityProxy<Tarvik::Caeapi::IDistributedLbc> {
  public:
    MemDistributedLbc(std::shared_ptr<HostDb> db, Key lbc)
        : EntityProxy(std::move(db), lbc, "IDistributedLbc") {}

    int GetNumLocations() const override;
    Tarvik::Caeapi::ILbcLocation* GetLocation(int index) const override;
    int GetLocationKind0() const override;
    int GetLocationKind1() const override;
    int GetLocationKind2() const override;
    Tarvik::Caeapi::ILbcLocation* GetLocationOfKind(int index, int kind) const override;
    int GetNumProperties() const override;
    const char* GetPropertyName(int index) const override;

  private:
    LbcDistribution& Distribution() const { return *Record().distribution; }
};

}  // namespace Memhost
