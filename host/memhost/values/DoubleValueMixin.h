/*
 * Adds blanking to the shared real-value operations, which supply the reading, the constant and
 * the field.
 */
#pragma once

#include "caeapi/IDoubleValue.h"
#include "memhost/values/RealValueOps.h"

namespace Memhost {

inline constexpr char kDoubleValueName[] = "IDoubleValue";

// IDoubleValue over a value record.
class DoubleValueMixin : public RealValueOps<Tarvik::Caeapi::IDoubleValue, kDoubleValueName> {
  public:
    void SetNull() override {
        if (Proceed(kDoubleValueName, "SetNull")) {
            Value().isNull = true;
            // IsField tests field against 0, so a field left here would make a blank value still
            // report one. The number in real stays.
            Value().field = 0;
        }
    }
};

}  // namespace Memhost
