#include "memhost/proxies/MemRegion.h"

#include "memhost/proxies/MemTargetSet.h"

namespace Memhost {

// Two slots: the region's nodes, elements or faces, and a rigid surface's reference node after
// them (as HostBuilder::OnReferenceNodes builds one).
Tarvik::Caeapi::ITargetSet* MemRegion::GetTargetSet(int index) const {
    return Make<MemTargetSet>(TargetSetSlot("GetTargetSet", index, 2));
}

}  // namespace Memhost
