#pragma once

#include "massprops/integration/IntegrationRule.h"

namespace Pelmor {

// The rule on the line −1 ≤ ξ ≤ 1 (weights of a level add up to 2). Levels:
//   1  0, weight 2
//   2  −g, +g
//   3  −h, +h, 0
//   4  −a, +a, −b, +b
//   5  −a, −b, +b, +a (the four-point rule again, in ascending order)
class LinearIntRule : public IntegrationRule {
  protected:
    const IntegrationLevel* Table() const override;
};

}  // namespace Pelmor
