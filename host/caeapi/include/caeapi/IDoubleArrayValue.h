#pragma once

#include "caeapi/Dimensions.h"
#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A list of reals of one dimension; GetValues fills GetSize entries.
class IDoubleArrayValue : public virtual IPropertyValue {
  public:
    ~IDoubleArrayValue() override = default;

    virtual int GetSize() const = 0;
    virtual void GetValues(double* values) const = 0;
    virtual Dimensions GetDimensions() const = 0;
    virtual void SetValues(const double* values, int count) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
