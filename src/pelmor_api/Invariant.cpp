/*
 * Turns a condition that does not hold into a thrown Invariant.
 */
#include "pelmor_api/Invariant.h"

namespace Pelmor {

void CheckInvariant(bool condition) {
    if (!condition) {
        throw Invariant();
    }
}

}  // namespace Pelmor
