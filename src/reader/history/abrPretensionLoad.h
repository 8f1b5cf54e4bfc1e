#pragma once

#include <cstdint>

namespace PelmorOrvia {

// A load found on the reference node of a *PRE-TENSION SECTION: the node, the value and the
// line it came from. A default record has node -1: no load.
struct abrPretensionLoad {
    static constexpr std::int32_t kFromBoundary = 0;
    static constexpr std::int32_t kFromCload = 1;

    std::int32_t node = -1;
    double value = 0.0;
    std::int32_t sourceKind = kFromBoundary;
    std::int32_t line = 0;  // the deck line of the *BOUNDARY or *CLOAD data line
    std::int32_t step = 0;  // the deck step (1-based) whose block held it
    // The line holds other DOFs of the node too, which an item of its block keeps: the item
    // accounts for the line, the section takes DOF 1 alone.
    bool shared = false;
};

}  // namespace PelmorOrvia
