#include "pelmor_api/errors/Invariant.h"

namespace Pelmor {

void CheckInvariant(bool condition) {
    if (!condition) {
        throw Invariant();
    }
}

}  // namespace Pelmor
