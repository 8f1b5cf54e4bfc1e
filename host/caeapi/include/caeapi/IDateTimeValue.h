#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A date and time stamp.
class IDateTimeValue : public virtual IPropertyValue {
  public:
    ~IDateTimeValue() override = default;

    virtual void SetDate(int year, int month, int day) = 0;
    virtual void SetTime(int hour, int minute, int second, int fraction) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
