#pragma once

#include "caeapi/IAxisValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IAxisValue over a value record: the origin is its first triple, the direction its second.
class AxisValueMixin : public virtual Tarvik::Caeapi::IAxisValue, protected virtual ValueAccess {
  public:
    void GetOrigin(double origin[3]) const override {
        if (Proceed(kName, "GetOrigin")) {
            CopyOut(Value().first, origin);
        }
    }
    void GetDirection(double direction[3]) const override {
        if (Proceed(kName, "GetDirection")) {
            CopyOut(Value().second, direction);
        }
    }
    void SetValue(const double origin[3], const double direction[3]) override {
        if (Proceed(kName, "SetValue")) {
            Value().first = CopyIn(origin);
            Value().second = CopyIn(direction);
            Value().defined = true;
        }
    }

  private:
    static constexpr const char* kName = "IAxisValue";
};

}  // namespace Memhost
