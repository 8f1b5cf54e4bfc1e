/*
 * Builds the square's three integration levels from the shared Gauss–Legendre abscissae and keeps
 * them in one table made on the first call.
 */
#include "massprops/integration/QuadrilateralIntRule.h"

#include "massprops/integration/GaussLegendre.h"
#include "massprops/integration/RuleTable.h"

namespace Pelmor {

namespace {

RuleTable::Points Centre() {
    return {{0.0, 0.0, 0.0, 4.0}};
}

RuleTable::Points GaussTwoByTwo() {
    const double g = GaussLegendre::Values().g;
    // Runs row by row from η = +g down to −g, with ξ ascending in each row.
    return {{-g, g, 0.0, 1.0}, {g, g, 0.0, 1.0}, {-g, -g, 0.0, 1.0}, {g, -g, 0.0, 1.0}};
}

RuleTable::Points GaussThreeByThree() {
    const double h = GaussLegendre::Values().h;
    // Products of the one-dimensional weights 5/9 and 8/9: one centre, four corners and four edges
    // give (64 + 100 + 160)/81 = 4.
    const double centre = 64.0 / 81.0;
    const double corner = 25.0 / 81.0;
    const double edge = 40.0 / 81.0;
    return {{0.0, 0.0, 0.0, centre}, {-h, h, 0.0, corner}, {0.0, h, 0.0, edge},
            {h, h, 0.0, corner},     {-h, 0.0, 0.0, edge}, {h, 0.0, 0.0, edge},
            {-h, -h, 0.0, corner},   {0.0, -h, 0.0, edge}, {h, -h, 0.0, corner}};
}

}  // namespace

const IntegrationLevel* QuadrilateralIntRule::Table() const {
    static const RuleTable table({Centre(), GaussTwoByTwo(), GaussThreeByThree()});
    return table.Levels();
}

}  // namespace Pelmor
