/*
 * Reads and writes a record's vector, with each call passing the injected-failure hook first; both
 * setters also mark the value as defined and not null.
 */
#pragma once

#include "caeapi/IVectorValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IVectorValue over a value record (the vector is its first triple; the two-part form fills both).
class VectorValueMixin : public virtual Tarvik::Caeapi::IVectorValue,
                         protected virtual ValueAccess {
  public:
    // Under an injected failure x, y and z keep what the caller had in them.
    void GetValue(double& x, double& y, double& z) const override {
        if (Proceed(kName, "GetValue")) {
            x = Value().first[0];
            y = Value().first[1];
            z = Value().first[2];
        }
    }
    bool IsDefined() const override { return Answer(kName, "IsDefined", Value().defined); }
    // Only the first triple changes; a second one stored by SetValues stays in the record.
    void SetValue(double x, double y, double z) override {
        if (Proceed(kName, "SetValue")) {
            Value().first = {x, y, z};
            Value().defined = true;
            Value().isNull = false;
        }
    }
    // Both arrays must hold three doubles. GetValue afterwards reports the first triple only.
    void SetValues(const double first[3], const double second[3]) override {
        if (Proceed(kName, "SetValues")) {
            Value().first = CopyIn(first);
            Value().second = CopyIn(second);
            Value().defined = true;
            Value().isNull = false;
        }
    }

  private:
    static constexpr const char* kName = "IVectorValue";
};

}  // namespace Memhost
