/*
 * Holds one region as a key in the record's ref slot; reading wraps the key in a MemRegion proxy,
 * and writing replaces the key and leaves the rest of the record alone.
 */
#pragma once

#include "caeapi/IRegionValue.h"
#include "memhost/proxies/MemRegion.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IRegionValue over a value record (the region is its reference).
class RegionValueMixin : public virtual Tarvik::Caeapi::IRegionValue,
                         protected virtual ValueAccess {
  public:
    Tarvik::Caeapi::IRegion* GetRegion() const override {
        return Refer<MemRegion>(kName, "GetRegion", Value().ref);
    }
    void SetRegion(Tarvik::Caeapi::IRegion* region) override {
        if (Proceed(kName, "SetRegion")) {
            Value().ref = Proxy::KeyOf(region);
        }
    }

  private:
    static constexpr const char* kName = "IRegionValue";
};

}  // namespace Memhost
