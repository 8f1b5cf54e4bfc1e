#pragma once

#include "caeapi/ISsmoValue.h"
#include "memhost/proxies/MemSsmo.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// ISsmoValue over a value record (the simulation object is its reference).
class SsmoValueMixin : public virtual Tarvik::Caeapi::ISsmoValue, protected virtual ValueAccess {
  public:
    Tarvik::Caeapi::ISsmo* GetSsmo() const override {
        return Refer<MemSsmo>(kName, "GetSsmo", Value().ref);
    }
    void SetSsmo(Tarvik::Caeapi::ISsmo* ssmo) override {
        if (Proceed(kName, "SetSsmo")) {
            Value().ref = Proxy::KeyOf(ssmo);
        }
    }

  private:
    static constexpr const char* kName = "ISsmoValue";
};

}  // namespace Memhost
