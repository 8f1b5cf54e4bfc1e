/*
 * Lists the triangle's five integration levels in one table built on the first call. The levels
 * are addressed by position: TriangleFE and TriangleAxiFE select among levels 2 to 4 by default,
 * and PentahedronIntRule stacks those same three into its wedge levels. Reordering the list would
 * therefore change results in all of these.
 */
#include "massprops/integration/TriangleIntRule.h"

#include "massprops/integration/RuleTable.h"

namespace Pelmor {

namespace {

constexpr double kThird = 1.0 / 3.0;
constexpr double kSixth = 1.0 / 6.0;

// The seven-point rule of degree 5 (Radon), as literals.
RuleTable::Points SevenPoints() {
    // After the centroid come two groups of three points, each sharing one weight and permuting
    // one set of barycentric coordinates. In the first group the third coordinate is 1 −
    // 0.0597158717898 − 0.4701420641051 = 0.4701420641051.
    return {
        {kThird, kThird, 0.0, 0.1125},
        {0.0597158717898, 0.4701420641051, 0.0, 0.0661970763},
        {0.4701420641051, 0.0597158717898, 0.0, 0.0661970763},
        {0.4701420641051, 0.4701420641051, 0.0, 0.0661970763},
        {0.7974269853531, 0.1012865073235, 0.0, 0.0629695902},
        {0.1012865073235, 0.7974269853531, 0.0, 0.0629695902},
        {0.1012865073235, 0.1012865073235, 0.0, 0.0629695902},
    };
}

// The thirteen-point rule of degree 7 (Cowper), as literals; the centroid's weight is negative.
RuleTable::Points ThirteenPoints() {
    // The groups have 3, 6, 3 and 1 points. The six take every ordered pair from three coordinates
    // that add up to 1, so a changed literal must be changed throughout its group to keep the
    // symmetry.
    return {
        {0.0651301029022, 0.0651301029022, 0.0, 0.0266736178044},
        {0.8697397941956, 0.0651301029022, 0.0, 0.0266736178044},
        {0.0651301029022, 0.8697397941956, 0.0, 0.0266736178044},
        {0.3128654960049, 0.0486903154253, 0.0, 0.03855688044515},
        {0.6384441885698, 0.3128654960049, 0.0, 0.03855688044515},
        {0.0486903154253, 0.6384441885698, 0.0, 0.03855688044515},
        {0.6384441885698, 0.0486903154253, 0.0, 0.03855688044515},
        {0.3128654960049, 0.6384441885698, 0.0, 0.03855688044515},
        {0.0486903154253, 0.3128654960049, 0.0, 0.03855688044515},
        {0.260345966079, 0.260345966079, 0.0, 0.0878076287166},
        {0.4793080678419, 0.260345966079, 0.0, 0.0878076287166},
        {0.260345966079, 0.4793080678419, 0.0, 0.0878076287166},
        {0.3333333333333, 0.3333333333333, 0.0, -0.07478502223385},
    };
}

}  // namespace

const IntegrationLevel* TriangleIntRule::Table() const {
    // Levels 2 and 3 both use three points of weight 1/6, but level 2 has them on the edges and
    // level 3 inside the triangle.
    static const RuleTable table({
        {{kThird, kThird, 0.0, 0.5}},
        {{0.0, 0.5, 0.0, kSixth}, {0.5, 0.0, 0.0, kSixth}, {0.5, 0.5, 0.0, kSixth}},
        {{kSixth, 2.0 / 3.0, 0.0, kSixth},
         {kSixth, kSixth, 0.0, kSixth},
         {2.0 / 3.0, kSixth, 0.0, kSixth}},
        SevenPoints(),
        ThirteenPoints(),
    });
    return table.Levels();
}

}  // namespace Pelmor
