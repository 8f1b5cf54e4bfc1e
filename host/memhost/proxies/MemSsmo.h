/*
 * Builds the simulation object proxy wholly from stacked mixins, each layer wrapping the next down
 * to EntityProxy; the class itself adds only a constructor that names the interface.
 */
#pragma once

#include <memory>

#include "caeapi/ISsmo.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A simulation object of the store.
class MemSsmo final
    : public WithSame<WithUsable<WithEditableTable<WithPropertyTable<WithTypeName<
                          WithId<WithLabel<WithName<EntityProxy<Tarvik::Caeapi::ISsmo>>>>>>>>,
                      Tarvik::Caeapi::ISsmo> {
  public:
    MemSsmo(std::shared_ptr<HostDb> db, Key key) : WithSame(std::move(db), key, "ISsmo") {}
};

}  // namespace Memhost
