/*
 * Pairs a stored integer with a separate blank flag, so callers check IsNull to tell a blank from
 * a real number.
 */
#pragma once

#include "caeapi/IIntegerValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IIntegerValue over a value record.
class IntegerValueMixin : public virtual Tarvik::Caeapi::IIntegerValue,
                          protected virtual ValueAccess {
  public:
    int GetValue() const override { return Answer(kName, "GetValue", Value().integer); }
    bool IsNull() const override { return Answer(kName, "IsNull", Value().isNull); }
    void SetValue(int value) override {
        if (Proceed(kName, "SetValue")) {
            Value().integer = value;
            Value().isNull = false;
        }
    }
    void SetNull() override {
        if (Proceed(kName, "SetNull")) {
            // The integer itself is kept: after SetValue(7) and SetNull(), the record is blank but
            // still holds 7.
            Value().isNull = true;
        }
    }

  private:
    static constexpr const char* kName = "IIntegerValue";
};

}  // namespace Memhost
