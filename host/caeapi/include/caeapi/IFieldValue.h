#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class ITable;

// A property that holds a field (a table) or nothing.
class IFieldValue : public virtual IPropertyValue {
  public:
    ~IFieldValue() override = default;

    virtual bool HasField() const = 0;
    virtual ITable* GetField() const = 0;
    virtual void SetField(ITable* table) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
