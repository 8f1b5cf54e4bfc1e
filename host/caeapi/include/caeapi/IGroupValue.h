#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class IGroup;

// A reference to a group, or none.
class IGroupValue : public virtual IPropertyValue {
  public:
    ~IGroupValue() override = default;

    virtual IGroup* GetGroup() const = 0;
    virtual void SetGroup(IGroup* group) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
