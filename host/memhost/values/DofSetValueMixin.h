#pragma once

#include "caeapi/IDOFSet.h"
#include "caeapi/IDOFSetValue.h"
#include "memhost/Proxy.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IDOFSetValue over a value record (the DOF set is its reference).
class DofSetValueMixin : public virtual Tarvik::Caeapi::IDOFSetValue,
                         protected virtual ValueAccess {
  public:
    void SetDOFSet(Tarvik::Caeapi::IDOFSet* dofSet) override {
        if (Proceed(kName, "SetDOFSet")) {
            Value().ref = Proxy::KeyOf(dofSet);
        }
    }

  private:
    static constexpr const char* kName = "IDOFSetValue";
};

}  // namespace Memhost
