#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class IRegion;

// A reference to a region, or none.
class IRegionValue : public virtual IPropertyValue {
  public:
    ~IRegionValue() override = default;

    virtual IRegion* GetRegion() const = 0;
    virtual void SetRegion(IRegion* region) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
