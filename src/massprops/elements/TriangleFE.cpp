/*
 * Builds the shell triangle element and picks its starting integration level from the number of
 * node slots.
 */
#include "massprops/elements/TriangleFE.h"

namespace Pelmor {

TriangleFE::TriangleFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
                       const std::vector<double>& thicknesses, double density,
                       double nonstructuralMassPerArea)
    : FiniteElement2D(ShapeFunctionSet::Triangle(), nodeIds, coordinates, thicknesses, density,
                      nonstructuralMassPerArea) {
    TriangleFE::SetDefaultIntegrationOrder();
}

void TriangleFE::SetDefaultIntegrationOrder() {
    // The choice follows the length of the id list: 3 entries give level 2, while 4 to 6 give
    // level 3 even if the mid-side ids are all absent.
    SetIntegrationOrder(NumNodeSlots() == 3 ? 2 : 3);
}

}  // namespace Pelmor
