#pragma once

#include "massprops/integration/IntegrationRule.h"

namespace Pelmor {

// The rule on the tetrahedron ξ, η, ζ ≥ 0, ξ + η + ζ ≤ 1 (weights of a level add up to 1/6).
// Levels:
//   1  the centroid
//   2  four points from the literals p = 0.5854102 and q = 0.1381966
//   3  the centroid with weight −2/15, then four points with weight 3/40
class TetrahedronIntRule : public IntegrationRule {
  protected:
    const IntegrationLevel* Table() const override;
};

}  // namespace Pelmor
