#pragma once

#include <array>
#include <string>

#include "pelmor_api/attributes/Attributes.h"

namespace PelmorOrvia {

// The use of one degree of freedom in a nodal constraint.
enum DofUse : int {
    eUNUSED = 0,
    eFREE = 1,
    eFIXED = 2,
    eENFORCED = 3,
};

constexpr int kNumDofs = 6;

using DofUses = std::array<DofUse, kNumDofs>;
using DofPropertyNames = std::array<std::string, kNumDofs>;

// Which host constraint kind serves a combination of DOF uses, and the properties in which its
// LBCs keep the DOF values.
struct ConstraintRecipe {
    // Unique among the recipes of one creator.
    std::string name;
    // The solver keyword the recipe serves.
    std::string card;
    // The host LBC type created for it.
    std::string neutralName;
    // The type text of its LBCs; the card when none was given.
    std::string subtype;
    // DOF 1 to 6.
    DofUses uses{};
    DofPropertyNames propertyNames;
    // Every property the LBC carries, with its default value.
    Attributes defaults;
};

}  // namespace PelmorOrvia
