#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A list of integers; GetValues fills GetSize entries.
class IIntegerArrayValue : public virtual IPropertyValue {
  public:
    ~IIntegerArrayValue() override = default;

    virtual int GetSize() const = 0;
    virtual void GetValues(int* values) const = 0;
    virtual void SetValues(const int* values, int count) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
