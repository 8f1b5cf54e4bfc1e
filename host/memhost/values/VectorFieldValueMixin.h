/*
 * Reads and writes a vector that is held either as three plain components or as a reference to a
 * field with a scale factor per component. The record's field key decides which form applies: key
 * 0 means plain components. The setters switch the form by changing that key, and the getters read
 * whatever the last setter left. Each operation passes the hook, which can replace its answer or
 * stop its effect.
 */
#pragma once

#include "caeapi/IVectorFieldValue.h"
#include "memhost/proxies/MemTable.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IVectorFieldValue over a value record: three components (first) or a field with three scale
// factors; per-component dimensions and names when the record has them.
class VectorFieldValueMixin : public virtual Tarvik::Caeapi::IVectorFieldValue,
                              protected virtual ValueAccess {
  public:
    bool IsField() const override { return Answer(kName, "IsField", Value().field != 0); }
    // Under an injected failure the caller's array is left untouched.
    void GetValue(double value[3]) const override {
        if (Proceed(kName, "GetValue")) {
            CopyOut(Value().first, value);
        }
    }
    // Answers 1 when the array was filled and 0 when the record has no component dimensions; in
    // that case, and when an injected code is returned, the array is not written.
    int GetComponentDimensions(Tarvik::Caeapi::Dimensions dimensions[3]) const override {
        if (auto code = Enter(kName, "GetComponentDimensions")) {
            return *code;
        }
        if (!Value().hasComponentDimensions) {
            return 0;
        }
        for (int i = 0; i < 3; ++i) {
            dimensions[i] = Value().componentDimensions[i];
        }
        return 1;
    }
    int GetComponentNamesAndDimensions(const char* names[3],
                                       Tarvik::Caeapi::Dimensions dimensions[3]) const override {
        if (auto code = Enter(kName, "GetComponentNamesAndDimensions")) {
            return *code;
        }
        if (!Value().hasComponentDimensions) {
            return 0;
        }
        for (int i = 0; i < 3; ++i) {
            // These pointers look into the record's own strings, so they hold only as long as
            // those strings stay unchanged.
            names[i] = Value().componentNames[i].c_str();
            dimensions[i] = Value().componentDimensions[i];
        }
        return 1;
    }
    Tarvik::Caeapi::Dimensions GetDimensions() const override {
        // Called for the journal only: the result is a struct, so an injected code has no way to
        // replace it.
        Enter(kName, "GetDimensions");
        return Value().dimensions;
    }
    Tarvik::Caeapi::ITable* GetField() const override {
        return Refer<MemTable>(kName, "GetField", Value().field);
    }
    Tarvik::Caeapi::ITable* GetScaledField(double factors[3]) const override {
        // The factors are copied before the hook is asked, so they are filled even when the answer
        // is null.
        CopyOut(Value().scale, factors);
        return Refer<MemTable>(kName, "GetScaledField", Value().field);
    }
    void SetValue(const double value[3]) override {
        if (Proceed(kName, "SetValue")) {
            Value().first = CopyIn(value);
            // Clearing the key makes IsField answer false and GetField answer null from here on.
            Value().field = 0;
            Value().isNull = false;
        }
    }
    void SetField(Tarvik::Caeapi::ITable* table) override {
        if (Proceed(kName, "SetField")) {
            Value().field = Proxy::KeyOf(table);
            // Resets factors left by an earlier SetScaledField: after factors of 2, a plain
            // SetField makes GetScaledField report 1, 1, 1 again.
            Value().scale = {1.0, 1.0, 1.0};
        }
    }
    void SetScaledField(Tarvik::Caeapi::ITable* table, const double factors[3]) override {
        if (Proceed(kName, "SetScaledField")) {
            Value().field = Proxy::KeyOf(table);
            Value().scale = CopyIn(factors);
        }
    }

  private:
    static constexpr const char* kName = "IVectorFieldValue";
};

}  // namespace Memhost
