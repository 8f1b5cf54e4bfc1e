/*
 * Counts, finds and creates simulation objects in the "ssmos" list of the owner record.
 */
#include "memhost/proxies/MemSsmoManager.h"

#include "memhost/proxies/MemSsmo.h"

namespace Memhost {

int MemSsmoManager::GetNumSsmos() const {
    return CountOf("GetNumSsmos", "ssmos");
}

Tarvik::Caeapi::ISsmo* MemSsmoManager::GetSsmo(int index) const {
    return Make<MemSsmo>(ChildAt("GetSsmo", "ssmos", index));
}

int MemSsmoManager::GetMaxLabel() const {
    return MaxLabelOf("GetMaxLabel", "ssmos");
}

Tarvik::Caeapi::ISsmo* MemSsmoManager::CreateSsmo(const char* type, const char* name, int label,
                                                  int /*flags*/) {
    // The caller's label is passed on as given and flags are ignored; unlike for sections, no next
    // number is worked out here.
    return Make<MemSsmo>(CreateChild("CreateSsmo", "ssmos", EntityKind::Ssmo, type, name, label));
}

}  // namespace Memhost
