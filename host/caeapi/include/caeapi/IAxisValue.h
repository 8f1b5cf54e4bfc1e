#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// An axis: an origin (lengths) and a direction.
class IAxisValue : public virtual IPropertyValue {
  public:
    ~IAxisValue() override = default;

    virtual void GetOrigin(double origin[3]) const = 0;
    virtual void GetDirection(double direction[3]) const = 0;
    virtual void SetValue(const double origin[3], const double direction[3]) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
