/*
 * Answers from the result of the list's Get; the value fetched is dropped.
 */
#include "reader/records/abrNodeSet.h"

#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

int abrNodeSet::HasElset() const {
    abrParameterValue value;
    return Parameters().Get(PARAM_ELSET, value);
}

}  // namespace PelmorOrvia
