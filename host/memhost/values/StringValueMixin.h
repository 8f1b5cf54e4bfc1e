#pragma once

#include "caeapi/IStringValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IStringValue over a value record. The file value is the text as stored (a managed reference,
// for instance); writing sets both.
class StringValueMixin : public virtual Tarvik::Caeapi::IStringValue,
                         protected virtual ValueAccess {
  public:
    const char* GetValue() const override { return Answer(kName, "GetValue", Value().text); }
    const char* GetFileValue() const override {
        return Answer(kName, "GetFileValue", Value().fileText);
    }
    void SetValue(const char* value) override {
        if (Proceed(kName, "SetValue")) {
            Value().text = value == nullptr ? "" : value;
            Value().fileText = Value().text;
            Value().isNull = false;
        }
    }

  private:
    static constexpr const char* kName = "IStringValue";
};

}  // namespace Memhost
