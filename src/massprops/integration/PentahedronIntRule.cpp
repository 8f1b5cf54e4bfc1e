/*
 * Builds the wedge's levels by repeating a triangle level at several heights ζ. The triangle
 * points come from TriangleIntRule, so a change to its levels 2 to 4 carries over to this table.
 */
#include "massprops/integration/PentahedronIntRule.h"

#include "massprops/integration/GaussLegendre.h"
#include "massprops/integration/RuleTable.h"
#include "massprops/integration/TriangleIntRule.h"

namespace Pelmor {

namespace {

struct Layer {
    double zeta;
    double weightFactor;
};

// Every point of triangle level `level`, layer by layer, the weight times the layer's factor.
RuleTable::Points Stack(int level, std::initializer_list<Layer> layers) {
    // The temporary rule ends with this statement, but the level belongs to the triangle's static
    // table, so the reference stays valid.
    const IntegrationLevel& triangle = TriangleIntRule().Level(level);
    RuleTable::Points points;
    for (const Layer& layer : layers) {
        for (const IntegrationPoint& p : triangle) {
            // In wedge level 3 the first point is the centroid at ζ = −h, with weight 0.1125 · 5/9
            // = 0.0625.
            points.push_back({p.xi, p.eta, layer.zeta, p.weight * layer.weightFactor});
        }
    }
    return points;
}

}  // namespace

const IntegrationLevel* PentahedronIntRule::Table() const {
    static const RuleTable table = [] {
        const double g = GaussLegendre::Values().g;
        const double h = GaussLegendre::Values().h;
        // Wedge level n uses triangle level n + 1, giving 6, 6 and 21 points.
        return RuleTable({
            Stack(2, {{g, 1.0}, {-g, 1.0}}),
            Stack(3, {{g, 1.0}, {-g, 1.0}}),
            Stack(4, {{-h, 5.0 / 9.0}, {0.0, 8.0 / 9.0}, {h, 5.0 / 9.0}}),
        });
    }();
    return table.Levels();
}

}  // namespace Pelmor
