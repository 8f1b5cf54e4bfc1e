#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class ICsys;

// A reference to a coordinate system, or none.
class ICsysValue : public virtual IPropertyValue {
  public:
    ~ICsysValue() override = default;

    virtual ICsys* GetCsys() const = 0;
    virtual void SetCsys(ICsys* csys) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
