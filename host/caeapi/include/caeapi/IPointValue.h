#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A point (three lengths).
class IPointValue : public virtual IPropertyValue {
  public:
    ~IPointValue() override = default;

    virtual void GetValue(double& x, double& y, double& z) const = 0;
    virtual void SetValue(double x, double y, double z) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
