#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class IGroup;

// A fixed-size list of groups; positions may be empty.
class IGroupArrayValue : public virtual IPropertyValue {
  public:
    ~IGroupArrayValue() override = default;

    virtual int GetSize() const = 0;
    virtual IGroup* GetGroup(int position) const = 0;
    virtual void SetSize(int size) = 0;
    virtual void SetGroup(int position, IGroup* group) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
