#pragma once

#include <vector>

namespace PelmorOrvia {

// The creep part of a material record: the law (1 strain hardening, 2 time hardening, 3
// hyperbolic sine, 0 never set) and its parameters in data-line order. Absent: nothing written.
struct abqCreepPart {
    bool absent = true;
    int law = 0;
    std::vector<double> values;
};

}  // namespace PelmorOrvia
