/*
 * Sets up an axisymmetric quadrilateral whose starting integration level follows the length of its
 * node list.
 */
#include "massprops/elements/QuadrilateralAxiFE.h"

namespace Pelmor {

QuadrilateralAxiFE::QuadrilateralAxiFE(const std::vector<int>& nodeIds,
                                       const std::vector<Point3>& coordinates, double density,
                                       int plane, int axis)
    : FiniteElementAxi3D(ShapeFunctionSet::Quadrilateral(), nodeIds, coordinates, density, plane,
                         axis) {
    QuadrilateralAxiFE::SetDefaultIntegrationOrder();
}

void QuadrilateralAxiFE::SetDefaultIntegrationOrder() {
    // Slots count even when empty: five entries with an id of 0 in the fifth still select level 3.
    SetIntegrationOrder(NumNodeSlots() == 4 ? 2 : 3);
}

}  // namespace Pelmor
