/*
 * Stores three coordinates in the record's first triple and marks the record as set when they are
 * written.
 */
#pragma once

#include "caeapi/IPointValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IPointValue over a value record (the point is its first triple).
class PointValueMixin : public virtual Tarvik::Caeapi::IPointValue, protected virtual ValueAccess {
  public:
    void GetValue(double& x, double& y, double& z) const override {
        if (Proceed(kName, "GetValue")) {
            // When Proceed refuses, x, y and z are left as the caller had them.
            x = Value().first[0];
            y = Value().first[1];
            z = Value().first[2];
        }
    }
    void SetValue(double x, double y, double z) override {
        if (Proceed(kName, "SetValue")) {
            Value().first = {x, y, z};
            // Both marks change together, so the record is never defined by this setter and still
            // blank.
            Value().defined = true;
            Value().isNull = false;
        }
    }

  private:
    static constexpr const char* kName = "IPointValue";
};

}  // namespace Memhost
