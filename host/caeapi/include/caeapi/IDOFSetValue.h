#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class IDOFSet;

// A reference to a DOF set.
class IDOFSetValue : public virtual IPropertyValue {
  public:
    ~IDOFSetValue() override = default;

    virtual void SetDOFSet(IDOFSet* dofSet) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
