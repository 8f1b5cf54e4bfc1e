#pragma once

#include "massprops/integration/IntegrationRule.h"

namespace Pelmor {

// The rule on the square −1 ≤ ξ, η ≤ 1 (weights of a level add up to 4). Levels:
//   1  the centre, weight 4
//   2  Gauss–Legendre 2 x 2 in the order (−g, g), (g, g), (−g, −g), (g, −g)
//   3  Gauss–Legendre 3 x 3: the centre, then (−h, h), (0, h), (h, h), (−h, 0), (h, 0),
//      (−h, −h), (0, −h), (h, −h)
class QuadrilateralIntRule : public IntegrationRule {
  protected:
    const IntegrationLevel* Table() const override;
};

}  // namespace Pelmor
