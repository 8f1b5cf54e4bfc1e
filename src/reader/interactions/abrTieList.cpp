/*
 * Supplies the not-found tie, whose valid must be cleared because a new tie starts at 1.
 */
#include "reader/interactions/abrTieList.h"

namespace PelmorOrvia {

abrTieList::abrTieList() : abrRecordList(OutOfRange()) {}

abrTie abrTieList::OutOfRange() {
    abrTie tie;
    tie.SetValid(0);
    return tie;
}

}  // namespace PelmorOrvia
