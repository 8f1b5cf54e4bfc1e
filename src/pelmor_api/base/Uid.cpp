/*
 * Hands out module serials and decides whether two Uids name one entity.
 */
#include "pelmor_api/base/Uid.h"

namespace PelmorOrvia {

namespace {
int nextSerial = 1;
}

Uid Uid::NewLocal() {
    return Uid(nextSerial++, 0);
}

bool Uid::operator==(const Uid& other) const {
    if (localId == 0 && hostId == 0 && other.localId == 0 && other.hostId == 0) {
        return true;
    }
    if (localId != 0 && localId == other.localId) {
        return true;
    }
    // {3, 7} equals {0, 7}, but not {4, 7}.
    return hostId == other.hostId && !(localId != 0 && other.localId != 0);
}

}  // namespace PelmorOrvia
