#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class ITargetSet;

// A list of target sets; writes go through the target sets it hands out.
class ITargetSetValue : public virtual IPropertyValue {
  public:
    ~ITargetSetValue() override = default;

    virtual int GetSize() const = 0;
    virtual ITargetSet* GetTargetSet(int position) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
