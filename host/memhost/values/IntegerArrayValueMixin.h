/*
 * Moves whole integer arrays between the record's ints and the caller's memory; the caller asks
 * GetSize first to size the buffer for GetValues.
 */
#pragma once

#include <algorithm>

#include "caeapi/IIntegerArrayValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IIntegerArrayValue over a value record.
class IntegerArrayValueMixin : public virtual Tarvik::Caeapi::IIntegerArrayValue,
                               protected virtual ValueAccess {
  public:
    int GetSize() const override {
        return Answer(kName, "GetSize", static_cast<int>(Value().ints.size()));
    }
    void GetValues(int* values) const override {
        if (Proceed(kName, "GetValues")) {
            // Nothing bounds this copy: values must have room for GetSize() ints.
            std::copy(Value().ints.begin(), Value().ints.end(), values);
        }
    }
    void SetValues(const int* values, int count) override {
        if (Proceed(kName, "SetValues")) {
            // A count of 0 or below empties the list, since a negative count is raised to 0.
            Value().ints.assign(values, values + std::max(count, 0));
        }
    }

  private:
    static constexpr const char* kName = "IIntegerArrayValue";
};

}  // namespace Memhost
