#pragma once

#include "massprops/integration/IntegrationRule.h"

namespace Pelmor {

// The rule on the triangle ξ, η ≥ 0, ξ + η ≤ 1 (weights of a level add up to 1/2). Levels:
//   1  the centroid
//   2  the three edge midpoints
//   3  three interior points
//   4  the seven-point rule of degree 5, with literal values (weights add up to 0.4999999995)
//   5  the thirteen-point rule of degree 7, with literal values and a negative centroid weight
class TriangleIntRule : public IntegrationRule {
  protected:
    const IntegrationLevel* Table() const override;
};

}  // namespace Pelmor
