/*
 * Builds the axisymmetric triangle element and picks its starting integration level from the
 * number of node slots.
 */
#include "massprops/elements/TriangleAxiFE.h"

namespace Pelmor {

TriangleAxiFE::TriangleAxiFE(const std::vector<int>& nodeIds,
                             const std::vector<Point3>& coordinates, double density, int plane,
                             int axis)
    : FiniteElementAxi3D(ShapeFunctionSet::Triangle(), nodeIds, coordinates, density, plane, axis) {
    TriangleAxiFE::SetDefaultIntegrationOrder();
}

void TriangleAxiFE::SetDefaultIntegrationOrder() {
    // Slots count even with an id of 0 or less, so a six-entry list without mid-side nodes still
    // gets level 4.
    SetIntegrationOrder(NumNodeSlots() == 3 ? 3 : 4);
}

}  // namespace Pelmor
