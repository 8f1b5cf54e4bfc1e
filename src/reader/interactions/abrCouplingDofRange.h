#pragma once

#include <cstdint>

namespace PelmorOrvia {

// The degrees of freedom of one *KINEMATIC or *DISTRIBUTING data line.
struct abrCouplingDofRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

}  // namespace PelmorOrvia
