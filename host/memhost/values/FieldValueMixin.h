/*
 * Keeps a table as a key in the record's field slot, the same slot that RealValueOps uses, so a
 * field set through one view shows in the other.
 */
#pragma once

#include "caeapi/IFieldValue.h"
#include "memhost/proxies/MemTable.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IFieldValue over a value record.
class FieldValueMixin : public virtual Tarvik::Caeapi::IFieldValue, protected virtual ValueAccess {
  public:
    bool HasField() const override { return Answer(kName, "HasField", Value().field != 0); }
    Tarvik::Caeapi::ITable* GetField() const override {
        return Refer<MemTable>(kName, "GetField", Value().field);
    }
    void SetField(Tarvik::Caeapi::ITable* table) override {
        if (Proceed(kName, "SetField")) {
            // Only the key is written; scale and isNull stay, whereas RealValueOps::SetField also
            // resets the scale.
            Value().field = Proxy::KeyOf(table);
        }
    }

  private:
    static constexpr const char* kName = "IFieldValue";
};

}  // namespace Memhost
