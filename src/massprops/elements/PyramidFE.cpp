/*
 * Selects both the shape functions and the starting integration level from one kind value.
 */
#include "massprops/elements/PyramidFE.h"

namespace Pelmor {

namespace {

const int kRational = 1;

}  // namespace

PyramidFE::PyramidFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
                     double density, int kind)
    : FiniteElement3D(kind == kRational ? ShapeFunctionSet::RationalPyramid()
                                        : ShapeFunctionSet::CollapsedPyramid(),
                      nodeIds, coordinates, density),
      kind(kind) {
    // Runs in the body because it reads kind, which is set only after the base constructor has
    // finished.
    PyramidFE::SetDefaultIntegrationOrder();
}

void PyramidFE::SetDefaultIntegrationOrder() {
    SetIntegrationOrder(kind == kRational ? 8 : 2);
}

}  // namespace Pelmor
