#pragma once

#include "caeapi/INamedItem.h"

namespace Tarvik {
namespace Caeapi {

class IPropertyTable;
class ITargetSet;

// A region of a SIM with its target sets.
class IRegion : public INamedItem {
  public:
    ~IRegion() override = default;

    virtual int GetId() const = 0;
    virtual const char* GetTypeName() const = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
    virtual ITargetSet* GetTargetSet(int index) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
