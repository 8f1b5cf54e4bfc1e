#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A text property. GetFileValue gives the text as stored, which may be a data-management reference
// rather than a plain text.
class IStringValue : public virtual IPropertyValue {
  public:
    ~IStringValue() override = default;

    virtual const char* GetValue() const = 0;
    virtual const char* GetFileValue() const = 0;
    virtual void SetValue(const char* value) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
