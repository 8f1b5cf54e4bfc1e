/*
 * Serves a step's type, name and load groups from its record.
 */
#include "memhost/proxies/MemStep.h"

#include "memhost/proxies/MemLbcGroup.h"

namespace Memhost {

const char* MemStep::GetType() const {
    return Answer("GetType", Record().typeName);
}

void MemStep::SetName(const char* name) {
    if (Proceed("SetName")) {
        // Passing null clears the name.
        Record().name = name == nullptr ? "" : name;
    }
}

Tarvik::Caeapi::ILbcGroup* MemStep::GetLbcGroup(int kind) const {
    // The step's own key goes with the kind, so its groups are addressed apart from those of the
    // solution.
    return Proceed("GetLbcGroup") && MemLbcGroup::IsKind(kind) ? Make<MemLbcGroup>(GetKey(), kind)
                                                               : nullptr;
}

}  // namespace Memhost
