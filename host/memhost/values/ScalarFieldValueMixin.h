/*
 * Extends the shared real-value operations with a field that carries a factor in the first scale
 * slot; the inherited SetField puts that factor back to 1.
 */
#pragma once

#include "caeapi/IScalarFieldValue.h"
#include "memhost/values/RealValueOps.h"

namespace Memhost {

inline constexpr char kScalarFieldValueName[] = "IScalarFieldValue";

// IScalarFieldValue over a value record: a field with one scale factor.
class ScalarFieldValueMixin
    : public RealValueOps<Tarvik::Caeapi::IScalarFieldValue, kScalarFieldValueName> {
  public:
    Tarvik::Caeapi::ITable* GetScaledField(double& factor) const override {
        // Written before Refer runs, so factor is filled even when no field is set.
        factor = Value().scale[0];
        return Refer<MemTable>(kScalarFieldValueName, "GetScaledField", Value().field);
    }
    void SetScaledField(Tarvik::Caeapi::ITable* table, double factor) override {
        if (Proceed(kScalarFieldValueName, "SetScaledField")) {
            Value().field = Proxy::KeyOf(table);
            // A factor of 2.5 is stored as {2.5, 1.0, 1.0}.
            Value().scale = {factor, 1.0, 1.0};
        }
    }
};

}  // namespace Memhost
