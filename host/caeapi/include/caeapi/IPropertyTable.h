#pragma once

namespace Tarvik {
namespace Caeapi {

class IPropertyValue;

// The properties of one host entity, looked up by exact name. The values returned belong to the
// caller; a missing name answers null.
class IPropertyTable {
  public:
    virtual ~IPropertyTable() = default;

    virtual IPropertyValue* GetValue(const char* name) const = 0;
    virtual IPropertyValue* GetEditableValue(const char* name) = 0;
    virtual const char* GetName() const = 0;
    virtual const char* GetTypeName() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
