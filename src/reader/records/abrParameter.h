#pragma once

#include <cstdint>

#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

// One entry of a parameter list: a parameter id (abrParameterId) and its value.
struct abrParameter {
    std::int32_t id = 0;
    abrParameterValue value;
};

}  // namespace PelmorOrvia
