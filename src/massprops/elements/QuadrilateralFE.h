#pragma once

#include <vector>

#include "massprops/elements/FiniteElement2D.h"
#include "massprops/integration/QuadrilateralIntRule.h"

namespace Pelmor {

// The shell quadrilateral: corners 1 (−1, −1), 2 (1, −1), 3 (1, 1), 4 (−1, 1) and optional
// mid-side nodes 5 (0, −1), 6 (1, 0), 7 (0, 1), 8 (−1, 0) on the edges 1-2, 2-3, 3-4, 4-1. All
// four present give the eight-node serendipity element, none the bilinear one.
//
// Default integration level 3 (3 x 3 points), whatever the node count.
class QuadrilateralFE : public FiniteElement2D {
  public:
    // nodeIds: 4 to 8 entries, an id of 0 or less in a mid-side slot for an absent node;
    // coordinates: one point per slot up to the last present one; thicknesses: one value or one
    // per corner (see FiniteElement2D).
    QuadrilateralFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
                    const std::vector<double>& thicknesses, double density,
                    double nonstructuralMassPerArea);

    void SetDefaultIntegrationOrder() override;

  protected:
    const IntegrationRule* Rule() const override { return &rule; }

  private:
    QuadrilateralIntRule rule;
};

}  // namespace Pelmor
