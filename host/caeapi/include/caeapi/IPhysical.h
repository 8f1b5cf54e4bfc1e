#pragma once

#include "caeapi/INamedItem.h"

namespace Tarvik {
namespace Caeapi {

class IPropertyTable;

// A physical property (shell, solid, beam ...) with its property table.
class IPhysical : public INamedItem {
  public:
    ~IPhysical() override = default;

    virtual const char* GetTypeName() const = 0;
    virtual int GetId() const = 0;
    virtual bool IsUsable() const = 0;
    virtual bool IsSame(const IPhysical* other) const = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
    virtual IPropertyTable* GetEditablePropertyTable() = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
