#pragma once

#include <array>

#include "pelmor_api/lbc/LbcCategory.h"

namespace PelmorOrvia {

// The texts of a rule by LBC category: load, constraint, simulation object, any other.
using CategoryTexts = std::array<const char*, 4>;

inline const char* ForCategory(const CategoryTexts& texts, LbcCategory category) {
    return category >= eLOAD && category <= eSIMULATION_OBJECT
               ? texts[static_cast<std::size_t>(category)]
               : texts[3];
}

}  // namespace PelmorOrvia
