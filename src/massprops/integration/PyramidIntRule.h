#pragma once

#include "massprops/integration/IntegrationRule.h"

namespace Pelmor {

// The rules of the two pyramid formulations.
//
// Levels 1 to 7 work on the cube −1 ≤ ξ, η, ζ ≤ 1 of the pyramid built as a hexahedron whose
// top face is collapsed into the apex. Levels 1 to 4 and 6 are built for integrands that carry
// the collapsed pyramid's factor (1 − ζ)², so their weights do not add up to 8; each of them
// integrates a straight-sided pyramid's volume exactly. Level 5 is the hexahedron's level 2,
// level 7 its level 3.
//
// Levels 8 and 9 work on the pyramid 0 ≤ ζ ≤ 1, |ξ|, |η| ≤ 1 − ζ of the rational formulation
// (weights add up to 4/3): conical products (ξ, η) = (1 − ζ)(s, t) of Gauss–Legendre points
// s, t with the Gauss–Jacobi points in ζ for the weight (1 − ζ)², with literal values.
//
// Level 6 has three rings of four points and one point on the axis. The first and third rings
// lie on the diagonals, (±r, ±r); the second lies on the axes, (±r, 0) and (0, ±r). On the
// axes the level integrates x², x²y² and x²z exactly over a pyramid; with the second ring on
// the diagonals as well it would not integrate even x² exactly.
class PyramidIntRule : public IntegrationRule {
  protected:
    const IntegrationLevel* Table() const override;
};

}  // namespace Pelmor
