#pragma once

#include <cstdint>

#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

// One entry of a parameter list: a parameter id (abrParameterId) and its value, and the slot of
// the deck parameter it came from in the import's ParameterTrace (-1: none; the value was not
// given by a keyword line, or no import traced it).
struct abrParameter {
    std::int32_t id = 0;
    std::int32_t slot = -1;
    abrParameterValue value;
};

}  // namespace PelmorOrvia
