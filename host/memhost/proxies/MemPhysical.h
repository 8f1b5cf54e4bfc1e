#pragma once

#include <memory>

#include "memhost/proxies/PhysicalOps.h"

namespace Memhost {

// A physical property of the store that is not a laminate.
class MemPhysical final : public PhysicalOps<Tarvik::Caeapi::IPhysical> {
  public:
    MemPhysical(std::shared_ptr<HostDb> db, Key key) : WithSame(std::move(db), key, "IPhysical") {}
};

}  // namespace Memhost
