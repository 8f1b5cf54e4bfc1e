/*
 * Presents one material as a named, labelled item with type, property tables and usage.
 */
#pragma once

#include "caeapi/INamedItem.h"

namespace Tarvik {
namespace Caeapi {

class IPropertyTable;

// A material with its property table.
class IMaterial : public INamedItem {
  public:
    ~IMaterial() override = default;

    virtual const char* GetTypeName() const = 0;
    virtual const char* GetSecondName() const = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
    // Not const, so through a const IMaterial only the table of GetPropertyTable can be reached.
    virtual IPropertyTable* GetEditablePropertyTable() = 0;
    virtual bool IsSame(const IMaterial* other) const = 0;
    virtual bool IsUsed() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
