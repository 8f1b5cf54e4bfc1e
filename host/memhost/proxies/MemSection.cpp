/*
 * Resolves a section's stored references and table into proxies, and answers false or null when
 * Proceed denies the call.
 */
#include "memhost/proxies/MemSection.h"

#include "memhost/proxies/MemLazyPropertyTable.h"

namespace Memhost {

bool MemSection::GetInterpolation(Tarvik::Caeapi::ISection** start, Tarvik::Caeapi::ISection** end,
                                  double* fraction) const {
    Key first = Record().Ref("interpolationStart");
    Key last = Record().Ref("interpolationEnd");
    // A zero key means the reference is not set, so a section lacking either end is not
    // interpolated and the outputs stay untouched.
    if (!Proceed("GetInterpolation") || first == 0 || last == 0) {
        return false;
    }
    // Each output is optional; a null pointer skips only that one.
    if (start != nullptr) {
        *start = Make<MemSection>(first);
    }
    if (end != nullptr) {
        *end = Make<MemSection>(last);
    }
    if (fraction != nullptr) {
        *fraction = Record().Real("fraction");
    }
    return true;
}

Tarvik::Caeapi::ILazyPropertyTable* MemSection::GetEditablePropertyTable() {
    return Proceed("GetEditablePropertyTable") ? Make<MemLazyPropertyTable>(Record().Table("main"))
                                               : nullptr;
}

}  // namespace Memhost
