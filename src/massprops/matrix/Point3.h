#pragma once

#include <array>

namespace Pelmor {

// A point or direction in global Cartesian coordinates: x, y, z at positions 0, 1, 2.
using Point3 = std::array<double, 3>;

}  // namespace Pelmor
