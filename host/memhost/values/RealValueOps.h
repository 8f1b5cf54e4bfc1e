#pragma once

#include "memhost/proxies/MemTable.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// The operations that real-valued kinds share (a constant that may be blank or a field): one
// implementation for IDoubleValue and IScalarFieldValue, journaled under the interface's Name.
template <class Interface, const char* Name>
class RealValueOps : public virtual Interface, protected virtual ValueAccess {
  public:
    double GetValue() const override { return Answer(Name, "GetValue", Value().real); }
    bool IsNull() const override { return Answer(Name, "IsNull", Value().isNull); }
    bool IsField() const override { return Answer(Name, "IsField", Value().field != 0); }
    Tarvik::Caeapi::Dimensions GetDimensions() const override {
        Enter(Name, "GetDimensions");
        return Value().dimensions;
    }
    Tarvik::Caeapi::ITable* GetField() const override {
        return this->template Refer<MemTable>(Name, "GetField", Value().field);
    }
    void SetValue(double value) override {
        if (Proceed(Name, "SetValue")) {
            Value().real = value;
            Value().isNull = false;
            Value().field = 0;
        }
    }
    void SetField(Tarvik::Caeapi::ITable* table) override {
        if (Proceed(Name, "SetField")) {
            Value().field = Proxy::KeyOf(table);
            Value().scale = {1.0, 1.0, 1.0};
        }
    }
};

}  // namespace Memhost
