/*
 * Gives the base list an empty coupling with valid 0 as its out-of-range record.
 */
#include "reader/interactions/abrCouplingList.h"

namespace PelmorOrvia {

abrCouplingList::abrCouplingList() : abrRecordList(OutOfRange()) {}

abrCoupling abrCouplingList::OutOfRange() {
    abrCoupling coupling;
    coupling.SetValid(0);
    return coupling;
}

}  // namespace PelmorOrvia
