#pragma once

#include "caeapi/Dimensions.h"
#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class ITable;

// A real property in host units; it may be blank or be defined by a field (a table). GetField hands
// out a table the caller owns.
class IDoubleValue : public virtual IPropertyValue {
  public:
    ~IDoubleValue() override = default;

    virtual double GetValue() const = 0;
    virtual bool IsNull() const = 0;
    virtual Dimensions GetDimensions() const = 0;
    virtual bool IsField() const = 0;
    virtual ITable* GetField() const = 0;
    virtual void SetValue(double value) = 0;
    virtual void SetNull() = 0;
    virtual void SetField(ITable* table) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
