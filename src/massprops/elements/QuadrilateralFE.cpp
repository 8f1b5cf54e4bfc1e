/*
 * Joins the quadrilateral shape functions to the shell element base and starts it at a fixed
 * integration level.
 */
#include "massprops/elements/QuadrilateralFE.h"

namespace Pelmor {

QuadrilateralFE::QuadrilateralFE(const std::vector<int>& nodeIds,
                                 const std::vector<Point3>& coordinates,
                                 const std::vector<double>& thicknesses, double density,
                                 double nonstructuralMassPerArea)
    : FiniteElement2D(ShapeFunctionSet::Quadrilateral(), nodeIds, coordinates, thicknesses, density,
                      nonstructuralMassPerArea) {
    // The qualified name fixes the call to this class's version; during construction an override
    // in a derived class would not be reached anyway.
    QuadrilateralFE::SetDefaultIntegrationOrder();
}

void QuadrilateralFE::SetDefaultIntegrationOrder() {
    SetIntegrationOrder(3);
}

}  // namespace Pelmor
