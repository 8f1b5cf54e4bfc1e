/*
 * Builds the cube's integration levels as products of one-dimensional Gauss–Legendre points and
 * hands them out from one table made on the first call. Level 2 comes from nested loops in which ζ
 * changes fastest; levels 3 and 4 go through a shared helper in which ζ changes slowest.
 * PyramidIntRule copies levels 2 and 3, so a change to their points or order also changes its
 * levels 5 and 7.
 */
#include "massprops/integration/HexahedronIntRule.h"

#include <vector>

#include "massprops/integration/GaussLegendre.h"
#include "massprops/integration/RuleTable.h"

namespace Pelmor {

namespace {

// A one-dimensional Gauss–Legendre point.
struct Abscissa {
    double x;
    double w;
};

struct Pair {
    Abscissa xi;
    Abscissa eta;
};

// Each layer in ζ holds the (ξ, η) pairs in their order; weights multiply ξ, η, ζ.
RuleTable::Points Layers(const std::vector<Abscissa>& zetas, const std::vector<Pair>& pairs) {
    RuleTable::Points points;
    for (const Abscissa& zeta : zetas) {
        for (const Pair& p : pairs) {
            // The first point of level 3 pairs ζ = −h with (0, 0), so its weight is 8/9 · 8/9 ·
            // 5/9 = 320/729.
            points.push_back({p.xi.x, p.eta.x, zeta.x, p.xi.w * p.eta.w * zeta.w});
        }
    }
    return points;
}

RuleTable::Points GaussTwo() {
    const double g = GaussLegendre::Values().g;
    RuleTable::Points points;
    for (double xi : {g, -g}) {
        for (double eta : {g, -g}) {
            for (double zeta : {g, -g}) {
                // Both one-dimensional weights are 1, so each product is 1 and the eight points
                // add up to 8. The second point is (g, g, −g), since ζ is innermost.
                points.push_back({xi, eta, zeta, 1.0});
            }
        }
    }
    return points;
}

RuleTable::Points GaussThree() {
    const double h = GaussLegendre::Values().h;
    const Abscissa lo{-h, 5.0 / 9.0};
    const Abscissa mid{0.0, 8.0 / 9.0};
    const Abscissa hi{h, 5.0 / 9.0};
    // The nine pairs are the centre, the four corners and the four edge points, not a row-by-row
    // scan. Three layers give 27 points.
    return Layers({lo, mid, hi}, {{mid, mid},
                                  {lo, hi},
                                  {lo, lo},
                                  {hi, hi},
                                  {hi, lo},
                                  {lo, mid},
                                  {hi, mid},
                                  {mid, hi},
                                  {mid, lo}});
}

RuleTable::Points GaussFour() {
    const GaussLegendre& gl = GaussLegendre::Values();
    const Abscissa minusA{-gl.a, gl.wa};
    const Abscissa plusA{gl.a, gl.wa};
    const Abscissa minusB{-gl.b, gl.wb};
    const Abscissa plusB{gl.b, gl.wb};
    // Layers run −a, −b, +a, +b, which is not ascending in ζ. The pairs are grouped as both at ±a,
    // then mixed, then both at ±b; 4 layers of 16 give 64 points.
    return Layers({minusA, minusB, plusA, plusB}, {{minusA, minusA},
                                                   {minusA, plusA},
                                                   {plusA, minusA},
                                                   {plusA, plusA},
                                                   {minusA, minusB},
                                                   {minusA, plusB},
                                                   {plusA, minusB},
                                                   {plusA, plusB},
                                                   {minusB, minusA},
                                                   {minusB, plusA},
                                                   {plusB, minusA},
                                                   {plusB, plusA},
                                                   {minusB, minusB},
                                                   {minusB, plusB},
                                                   {plusB, minusB},
                                                   {plusB, plusB}});
}

}  // namespace

const IntegrationLevel* HexahedronIntRule::Table() const {
    // The position in this list is the level number, so an entry inserted before the end would
    // renumber the levels that callers ask for.
    static const RuleTable table({{{0.0, 0.0, 0.0, 8.0}}, GaussTwo(), GaussThree(), GaussFour()});
    return table.Levels();
}

}  // namespace Pelmor
