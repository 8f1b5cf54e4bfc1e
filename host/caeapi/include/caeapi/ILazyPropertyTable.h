#pragma once

#include "caeapi/IPropertyTable.h"

namespace Tarvik {
namespace Caeapi {

// A writable property table whose writes become effective only when committed.
class ILazyPropertyTable : public IPropertyTable {
  public:
    ~ILazyPropertyTable() override = default;

    virtual void Commit() = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
