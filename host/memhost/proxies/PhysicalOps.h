#pragma once

#include "caeapi/IPhysical.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The IPhysical operations, shared by plain and laminate properties.
template <class Interface>
using PhysicalOps =
    WithSame<WithUsable<WithEditableTable<WithPropertyTable<
                 WithTypeName<WithId<WithLabel<WithName<EntityProxy<Interface>>>>>>>>,
             Tarvik::Caeapi::IPhysical>;

}  // namespace Memhost
