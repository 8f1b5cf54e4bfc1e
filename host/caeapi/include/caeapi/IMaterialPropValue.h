#pragma once

#include "caeapi/Dimensions.h"
#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A material property: a constant (kind 1) or a table of points (kind 2); any other kind is blank.
// The constant and the point values are in host units of GetDimensions; the arguments are given as
// the host holds them.
class IMaterialPropValue : public virtual IPropertyValue {
  public:
    ~IMaterialPropValue() override = default;

    virtual int GetKind() const = 0;
    virtual double GetValue() const = 0;
    virtual Dimensions GetDimensions() const = 0;
    virtual int GetNumPoints() const = 0;
    virtual double GetPointValue(int index) const = 0;
    virtual double GetArgument(int index) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
