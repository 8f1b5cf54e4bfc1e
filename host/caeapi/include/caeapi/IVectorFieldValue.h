#pragma once

#include "caeapi/Dimensions.h"
#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class ITable;

// A three-component property that is either constant or a field. The component queries answer 1
// when they filled their outputs.
class IVectorFieldValue : public virtual IPropertyValue {
  public:
    ~IVectorFieldValue() override = default;

    virtual bool IsField() const = 0;
    virtual void GetValue(double value[3]) const = 0;
    virtual int GetComponentDimensions(Dimensions dimensions[3]) const = 0;
    virtual int GetComponentNamesAndDimensions(const char* names[3],
                                               Dimensions dimensions[3]) const = 0;
    virtual Dimensions GetDimensions() const = 0;
    virtual ITable* GetField() const = 0;
    virtual ITable* GetScaledField(double factors[3]) const = 0;
    virtual void SetValue(const double value[3]) = 0;
    virtual void SetField(ITable* table) = 0;
    virtual void SetScaledField(ITable* table, const double factors[3]) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
