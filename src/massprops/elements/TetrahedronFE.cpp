/*
 * Builds the solid tetrahedron element and gives it its starting integration level.
 */
#include "massprops/elements/TetrahedronFE.h"

namespace Pelmor {

TetrahedronFE::TetrahedronFE(const std::vector<int>& nodeIds,
                             const std::vector<Point3>& coordinates, double density)
    : FiniteElement3D(ShapeFunctionSet::Tetrahedron(), nodeIds, coordinates, density) {
    // Set in this body because rule does not exist yet while the base constructor runs.
    TetrahedronFE::SetDefaultIntegrationOrder();
}

void TetrahedronFE::SetDefaultIntegrationOrder() {
    SetIntegrationOrder(3);
}

}  // namespace Pelmor
