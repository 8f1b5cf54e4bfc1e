#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class ISsmo;

// A reference to a simulation object, or none.
class ISsmoValue : public virtual IPropertyValue {
  public:
    ~ISsmoValue() override = default;

    virtual ISsmo* GetSsmo() const = 0;
    virtual void SetSsmo(ISsmo* ssmo) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
