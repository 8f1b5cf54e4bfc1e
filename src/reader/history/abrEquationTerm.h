#pragma once

#include <cstdint>

namespace PelmorOrvia {

// One term of an *EQUATION: a node, one of its degrees of freedom (1 to 6) and a coefficient.
struct abrEquationTerm {
    std::int32_t node = 0;
    std::int32_t dof = 0;
    double coefficient = 0.0;
};

}  // namespace PelmorOrvia
