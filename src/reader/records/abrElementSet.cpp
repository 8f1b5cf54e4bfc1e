/*
 * Makes element sets go by ELSET through the base's name hook.
 */
#include "reader/records/abrElementSet.h"

#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

int abrElementSet::NameParameter() const {
    return PARAM_ELSET;
}

}  // namespace PelmorOrvia
