/*
 * Keeps the tetrahedron's three integration levels as one table of constants, made on the first
 * call.
 */
#include "massprops/integration/TetrahedronIntRule.h"

#include "massprops/integration/RuleTable.h"

namespace Pelmor {

namespace {

// The fourth barycentric coordinate is 1 minus the other three. With p + 3q = 1, the point (q, q,
// q) has p there, so the four points are symmetric.
constexpr double p = 0.5854102;
constexpr double q = 0.1381966;
constexpr double quarter = 0.25;
constexpr double sixth = 1.0 / 6.0;
// Four of these offset the negative centroid weight: 4 · 3/40 − 2/15 = 1/6, the reference volume.
constexpr double w = 3.0 / 40.0;

}  // namespace

const IntegrationLevel* TetrahedronIntRule::Table() const {
    static const RuleTable table({
        {{quarter, quarter, quarter, sixth}},
        {{p, q, q, 1.0 / 24.0},
         {q, p, q, 1.0 / 24.0},
         {q, q, p, 1.0 / 24.0},
         {q, q, q, 1.0 / 24.0}},
        {{quarter, quarter, quarter, -2.0 / 15.0},
         {sixth, sixth, sixth, w},
         {0.5, sixth, sixth, w},
         {sixth, 0.5, sixth, w},
         {sixth, sixth, 0.5, w}},
    });
    return table.Levels();
}

}  // namespace Pelmor
