#pragma once

#include <memory>

#include "caeapi/IPropertyTable.h"
#include "memhost/proxies/PropertyTableProxy.h"

namespace Memhost {

// A property table; writes through its values go to the store at once.
class MemPropertyTable final : public PropertyTableProxy<Tarvik::Caeapi::IPropertyTable> {
  public:
    MemPropertyTable(std::shared_ptr<HostDb> db, Key table)
        : PropertyTableProxy(std::move(db), table, "IPropertyTable") {}
};

}  // namespace Memhost
