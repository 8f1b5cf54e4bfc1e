#pragma once

#include "caeapi/IBoolValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IBoolValue over a value record.
class BoolValueMixin : public virtual Tarvik::Caeapi::IBoolValue, protected virtual ValueAccess {
  public:
    bool GetValue() const override { return Answer(kName, "GetValue", Value().boolean); }
    void SetValue(bool value) override {
        if (Proceed(kName, "SetValue")) {
            Value().boolean = value;
            Value().isNull = false;
        }
    }

  private:
    static constexpr const char* kName = "IBoolValue";
};

}  // namespace Memhost
