/*
 * Reports a broken assumption first and throws second, because Invariant itself carries no text or
 * place.
 */
#include "pelmor_api/errors/Invariant.h"

namespace Pelmor {

void CheckInvariant(bool condition, const char* what, CheckSite site) {
    if (!condition) {
        ReportFailedCheck(site, what);
        throw Invariant();
    }
}

void CheckInvariant(bool condition, CheckSite site) {
    // The site is passed on explicitly; the default would name this line instead of the caller's.
    CheckInvariant(condition, "invariant", site);
}

}  // namespace Pelmor
