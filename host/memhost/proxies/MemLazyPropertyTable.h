#pragma once

#include <memory>

#include "caeapi/ILazyPropertyTable.h"
#include "memhost/proxies/PropertyTableProxy.h"

namespace Memhost {

// A writable property table whose writes go to a staged copy of the values until Commit.
class MemLazyPropertyTable final : public PropertyTableProxy<Tarvik::Caeapi::ILazyPropertyTable> {
  public:
    MemLazyPropertyTable(std::shared_ptr<HostDb> db, Key table);

    void Commit() override;
};

}  // namespace Memhost
