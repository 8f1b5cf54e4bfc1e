#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A yes/no property.
class IBoolValue : public virtual IPropertyValue {
  public:
    ~IBoolValue() override = default;

    virtual bool GetValue() const = 0;
    virtual void SetValue(bool value) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
