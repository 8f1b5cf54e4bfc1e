/*
 * Keeps the property as a key in ref and lets NewPhysical make the proxy for it, where other
 * reference kinds name one fixed proxy class to Refer.
 */
#pragma once

#include "caeapi/IPhysicalValue.h"
#include "memhost/Proxy.h"
#include "memhost/proxies/PhysicalProxies.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IPhysicalValue over a value record (the property is its reference).
class PhysicalValueMixin : public virtual Tarvik::Caeapi::IPhysicalValue,
                           protected virtual ValueAccess {
  public:
    Tarvik::Caeapi::IPhysical* GetPhysical() const override {
        return Proceed(kName, "GetPhysical") ? NewPhysical(Store(), Value().ref) : nullptr;
    }
    void SetPhysical(Tarvik::Caeapi::IPhysical* physical) override {
        if (Proceed(kName, "SetPhysical")) {
            Value().ref = Proxy::KeyOf(physical);
            // The blank flag is derived from the key just stored, so this line must follow the
            // write to ref.
            Value().isNull = Value().ref == 0;
        }
    }

  private:
    static constexpr const char* kName = "IPhysicalValue";
};

}  // namespace Memhost
