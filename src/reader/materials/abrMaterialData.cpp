/*
 * Looks the field-variable count up in the block's parameter list on each call, storing nothing.
 */
#include "reader/materials/abrMaterialData.h"

#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

int abrMaterialData::Dependencies() const {
    abrParameterValue value;
    return Parameters().Get(PARAM_DEPENDENCIES, value) == 1 ? value.intValue : 0;
}

}  // namespace PelmorOrvia
