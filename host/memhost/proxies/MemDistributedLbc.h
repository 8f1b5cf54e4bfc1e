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

    // Where the last GetLocationOfKind found its location, so that a walk asking index after
    // index goes on from there instead of counting from the first location each time.
    struct LastOfKind {
        int kind = 0;
        int index = -1;
        size_t position = 0;
    };
    mutable LastOfKind last;
};

}  // namespace Memhost
