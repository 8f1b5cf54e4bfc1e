#pragma once

#include <vector>

#include "massprops/integration/IntegrationLevel.h"

namespace Pelmor {

// The levels of one integration rule, in the form IntegrationRule::Table() hands out: the
// levels in order, then an ending level of 0 points. Each rule builds one RuleTable as a
// function-local constant, so the closed-form values are computed once, before first use.
class RuleTable {
  public:
    using Points = std::vector<IntegrationPoint>;

    // One entry per level, numbered from 1 in the given order.
    explicit RuleTable(std::vector<Points> levels);
    RuleTable(const RuleTable&) = delete;
    RuleTable& operator=(const RuleTable&) = delete;

    const IntegrationLevel* Levels() const { return levels.data(); }

  private:
    std::vector<Points> points;
    std::vector<IntegrationLevel> levels;
};

}  // namespace Pelmor
