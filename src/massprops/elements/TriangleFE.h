#pragma once

#include <vector>

#include "massprops/elements/FiniteElement2D.h"
#include "massprops/integration/TriangleIntRule.h"

namespace Pelmor {

// The shell triangle: corners 1 (0, 0), 2 (1, 0), 3 (0, 1) and optional mid-side nodes
// 4 (1/2, 0), 5 (1/2, 1/2), 6 (0, 1/2) on the edges 1-2, 2-3, 3-1. All three present give the
// six-node quadratic element, none the linear one.
//
// Default integration level: 2 (the three edge midpoints) when the node-id list has exactly 3
// entries, else 3 (the three interior points).
class TriangleFE : public FiniteElement2D {
  public:
    // nodeIds: 3 to 6 entries; the other arguments as for QuadrilateralFE.
    TriangleFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
               const std::vector<double>& thicknesses, double density,
               double nonstructuralMassPerArea);

    void SetDefaultIntegrationOrder() override;

  protected:
    const IntegrationRule* Rule() const override { return &rule; }

  private:
    TriangleIntRule rule;
};

}  // namespace Pelmor
