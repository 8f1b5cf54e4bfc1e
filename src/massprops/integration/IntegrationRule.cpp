/*
 * Finds levels by walking the table that the derived rule supplies until it meets the ending level
 * of 0 points.
 */
#include "massprops/integration/IntegrationRule.h"

namespace Pelmor {

IntegrationRule::~IntegrationRule() = default;

int IntegrationRule::NumLevels() const {
    int n = 0;
    for (const IntegrationLevel* level = Table(); level->count != 0; ++level) {
        ++n;
    }
    return n;
}

const IntegrationLevel& IntegrationRule::Level(int n) const {
    const IntegrationLevel* level = Table();
    // Position starts at 1, so an n of 0 or less matches nothing and the walk stops at the ending
    // level, just as it does for an n that is too large.
    for (int position = 1; level->count != 0 && position != n; ++position) {
        ++level;
    }
    return *level;
}

}  // namespace Pelmor
