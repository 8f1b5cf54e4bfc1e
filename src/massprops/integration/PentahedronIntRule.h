#pragma once

#include "massprops/integration/IntegrationRule.h"

namespace Pelmor {

// The rule on the wedge: the triangle ξ, η ≥ 0, ξ + η ≤ 1 times −1 ≤ ζ ≤ 1 (weights add up to
// 1; level 3, built on the triangle's literal seven-point level, to 0.999999999). Levels:
//   1  the triangle's edge midpoints at ζ = +g, then at ζ = −g
//   2  the triangle's three interior points at ζ = +g, then at ζ = −g
//   3  the triangle's seven-point level at ζ = −h, 0, +h, weights times 5/9, 8/9, 5/9
class PentahedronIntRule : public IntegrationRule {
  protected:
    const IntegrationLevel* Table() const override;
};

}  // namespace Pelmor
