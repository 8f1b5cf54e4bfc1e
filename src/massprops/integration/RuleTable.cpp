/*
 * Takes over the points of a rule and builds the list of levels that point into them.
 */
#include "massprops/integration/RuleTable.h"

#include <utility>

namespace Pelmor {

RuleTable::RuleTable(std::vector<Points> levelPoints) : points(std::move(levelPoints)) {
    levels.reserve(points.size() + 1);
    for (const Points& level : points) {
        // These pointers lead into the vectors held by points, which must therefore stay unchanged
        // afterwards.
        levels.push_back({static_cast<int>(level.size()), level.data()});
    }
    // A default level has count 0, which is what stops the walks in IntegrationRule.
    levels.push_back({});
}

}  // namespace Pelmor
