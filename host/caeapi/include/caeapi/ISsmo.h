#pragma once

namespace Tarvik {
namespace Caeapi {

class IPropertyTable;

// A simulation object. IsSame tells whether both denote one host object.
class ISsmo {
  public:
    virtual ~ISsmo() = default;

    virtual int GetLabel() const = 0;
    virtual int GetId() const = 0;
    virtual const char* GetName() const = 0;
    virtual const char* GetTypeName() const = 0;
    virtual bool IsUsable() const = 0;
    virtual bool IsSame(const ISsmo* other) const = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
    virtual IPropertyTable* GetEditablePropertyTable() = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
