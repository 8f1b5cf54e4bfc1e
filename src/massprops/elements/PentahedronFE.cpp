/*
 * Supplies the solid base with the wedge's shape functions; the constructor's qualified call picks
 * this class's default level even if a subclass overrides the setter.
 */
#include "massprops/elements/PentahedronFE.h"

namespace Pelmor {

PentahedronFE::PentahedronFE(const std::vector<int>& nodeIds,
                             const std::vector<Point3>& coordinates, double density)
    : FiniteElement3D(ShapeFunctionSet::Pentahedron(), nodeIds, coordinates, density) {
    PentahedronFE::SetDefaultIntegrationOrder();
}

void PentahedronFE::SetDefaultIntegrationOrder() {
    SetIntegrationOrder(2);
}

}  // namespace Pelmor
