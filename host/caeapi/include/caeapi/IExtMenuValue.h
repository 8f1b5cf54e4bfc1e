#pragma once

#include "caeapi/IStringValue.h"

namespace Tarvik {
namespace Caeapi {

// A menu: a list of options, the chosen one held as the value's text (IStringValue::SetValue).
class IExtMenuValue : public virtual IStringValue {
  public:
    ~IExtMenuValue() override = default;

    virtual void SetNumOptions(int count) = 0;
    virtual void SetOption(int index, const char* text) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
