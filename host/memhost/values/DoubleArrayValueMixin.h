/*
 * Exposes the record's reals as a caller-filled buffer, with GetSize giving the length that the
 * buffer needs before GetValues is called.
 */
#pragma once

#include <algorithm>

#include "caeapi/IDoubleArrayValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IDoubleArrayValue over a value record.
class DoubleArrayValueMixin : public virtual Tarvik::Caeapi::IDoubleArrayValue,
                              protected virtual ValueAccess {
  public:
    int GetSize() const override {
        return Answer(kName, "GetSize", static_cast<int>(Value().reals.size()));
    }
    void GetValues(double* values) const override {
        if (Proceed(kName, "GetValues")) {
            // Copies every element without a bound, so values must have room for GetSize()
            // doubles.
            std::copy(Value().reals.begin(), Value().reals.end(), values);
        }
    }
    Tarvik::Caeapi::Dimensions GetDimensions() const override {
        // The result of Enter is not used, so the stored dimensions are returned in every case.
        Enter(kName, "GetDimensions");
        return Value().dimensions;
    }
    void SetValues(const double* values, int count) override {
        if (Proceed(kName, "SetValues")) {
            // A negative count is taken as 0, so a count of -3 empties the list.
            Value().reals.assign(values, values + std::max(count, 0));
        }
    }

  private:
    static constexpr const char* kName = "IDoubleArrayValue";
};

}  // namespace Memhost
