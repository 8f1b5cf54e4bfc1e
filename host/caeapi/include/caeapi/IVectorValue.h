#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A plain vector (a length) that may be undefined.
class IVectorValue : public virtual IPropertyValue {
  public:
    ~IVectorValue() override = default;

    virtual void GetValue(double& x, double& y, double& z) const = 0;
    virtual bool IsDefined() const = 0;
    virtual void SetValue(double x, double y, double z) = 0;
    virtual void SetValues(const double first[3], const double second[3]) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
