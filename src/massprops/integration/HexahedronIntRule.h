#pragma once

#include "massprops/integration/IntegrationRule.h"

namespace Pelmor {

// The rule on the cube −1 ≤ ξ, η, ζ ≤ 1 (weights of a level add up to 8). Levels:
//   1  the centre, weight 8
//   2  Gauss–Legendre 2 x 2 x 2: ξ = +g for the first four points and −g for the last four,
//      within those η = +g, +g, −g, −g, and ζ alternating +g, −g
//   3  Gauss–Legendre 3 x 3 x 3 in layers ζ = −h, 0, +h, each with (ξ, η) in the order
//      (0, 0), (−h, h), (−h, −h), (h, h), (h, −h), (−h, 0), (h, 0), (0, h), (0, −h)
//   4  Gauss–Legendre 4 x 4 x 4 in layers ζ = −a, −b, +a, +b, each with (ξ, η) in the order
//      (−a, −a), (−a, a), (a, −a), (a, a), (−a, −b), (−a, b), (a, −b), (a, b),
//      (−b, −a), (−b, a), (b, −a), (b, a), (−b, −b), (−b, b), (b, −b), (b, b)
// A point's weight is the product of its three one-dimensional weights.
class HexahedronIntRule : public IntegrationRule {
  protected:
    const IntegrationLevel* Table() const override;
};

}  // namespace Pelmor
