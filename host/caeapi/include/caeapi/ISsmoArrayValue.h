#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class ISsmo;

// A fixed-size list of simulation objects; positions may be empty.
class ISsmoArrayValue : public virtual IPropertyValue {
  public:
    ~ISsmoArrayValue() override = default;

    virtual int GetSize() const = 0;
    virtual ISsmo* GetSsmo(int position) const = 0;
    virtual void SetSize(int size) = 0;
    virtual void SetSsmo(int position, ISsmo* ssmo) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
