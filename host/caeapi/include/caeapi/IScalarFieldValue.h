#pragma once

#include "caeapi/Dimensions.h"
#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class ITable;

// A real property that is either a constant or a field, optionally scaled by a factor.
class IScalarFieldValue : public virtual IPropertyValue {
  public:
    ~IScalarFieldValue() override = default;

    virtual double GetValue() const = 0;
    virtual bool IsNull() const = 0;
    virtual bool IsField() const = 0;
    virtual Dimensions GetDimensions() const = 0;
    virtual ITable* GetField() const = 0;
    virtual ITable* GetScaledField(double& factor) const = 0;
    virtual void SetValue(double value) = 0;
    virtual void SetField(ITable* table) = 0;
    virtual void SetScaledField(ITable* table, double factor) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
