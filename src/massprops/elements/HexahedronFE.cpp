/*
 * Supplies the solid base with the hexahedron's shape functions and starts at its default level;
 * calling the setter later restores that level.
 */
#include "massprops/elements/HexahedronFE.h"

namespace Pelmor {

HexahedronFE::HexahedronFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
                           double density)
    : FiniteElement3D(ShapeFunctionSet::Hexahedron(), nodeIds, coordinates, density) {
    HexahedronFE::SetDefaultIntegrationOrder();
}

void HexahedronFE::SetDefaultIntegrationOrder() {
    SetIntegrationOrder(2);
}

}  // namespace Pelmor
