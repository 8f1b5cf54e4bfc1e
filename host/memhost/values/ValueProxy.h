#pragma once

#include <memory>
#include <utility>

#include "memhost/values/ValueCore.h"

namespace Memhost {

// A property value that answers exactly the kinds of its mixins, one mixin per typed value
// interface.
template <class... Mixins>
class ValueProxy final : public ValueCore, public Mixins... {
  public:
    ValueProxy(std::shared_ptr<HostDb> db, Key table, int index, bool staged)
        : ValueCore(std::move(db), table, index, staged) {}
};

}  // namespace Memhost
