/*
 * Lists the integration points of a line, level by level, in one table built on the first call
 * from the shared Gauss–Legendre values.
 */
#include "massprops/integration/LinearIntRule.h"

#include "massprops/integration/GaussLegendre.h"
#include "massprops/integration/RuleTable.h"

namespace Pelmor {

const IntegrationLevel* LinearIntRule::Table() const {
    static const RuleTable table = [] {
        const GaussLegendre& gl = GaussLegendre::Values();
        const double g = gl.g;
        const double h = gl.h;
        // The last two levels hold the same four points and weights and differ just in order,
        // which is the order in which sums run. Each adds up to 2 · (wa + wb) = 2.
        return RuleTable({
            {{0.0, 0.0, 0.0, 2.0}},
            {{-g, 0.0, 0.0, 1.0}, {g, 0.0, 0.0, 1.0}},
            {{-h, 0.0, 0.0, 5.0 / 9.0}, {h, 0.0, 0.0, 5.0 / 9.0}, {0.0, 0.0, 0.0, 8.0 / 9.0}},
            {{-gl.a, 0.0, 0.0, gl.wa},
             {gl.a, 0.0, 0.0, gl.wa},
             {-gl.b, 0.0, 0.0, gl.wb},
             {gl.b, 0.0, 0.0, gl.wb}},
            {{-gl.a, 0.0, 0.0, gl.wa},
             {-gl.b, 0.0, 0.0, gl.wb},
             {gl.b, 0.0, 0.0, gl.wb},
             {gl.a, 0.0, 0.0, gl.wa}},
        });
    }();
    return table.Levels();
}

}  // namespace Pelmor
