#include "memhost/proxies/MemRegion.h"

#include "memhost/proxies/MemTargetSet.h"

namespace Memhost {

Tarvik::Caeapi::ITargetSet* MemRegion::GetTargetSet(int index) const {
    return Make<MemTargetSet>(TargetSetSlot("GetTargetSet", index));
}

}  // namespace Memhost
