#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class IPhysical;

// A reference to a physical property, or none.
class IPhysicalValue : public virtual IPropertyValue {
  public:
    ~IPhysicalValue() override = default;

    virtual IPhysical* GetPhysical() const = 0;
    virtual void SetPhysical(IPhysical* physical) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
