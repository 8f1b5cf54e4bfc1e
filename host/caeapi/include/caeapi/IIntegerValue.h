#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// An integer property that may be blank.
class IIntegerValue : public virtual IPropertyValue {
  public:
    ~IIntegerValue() override = default;

    virtual int GetValue() const = 0;
    virtual bool IsNull() const = 0;
    virtual void SetValue(int value) = 0;
    virtual void SetNull() = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
