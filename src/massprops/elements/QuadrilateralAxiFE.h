#pragma once

#include <vector>

#include "massprops/elements/FiniteElementAxi3D.h"
#include "massprops/integration/QuadrilateralIntRule.h"

namespace Pelmor {

// The axisymmetric quadrilateral: the shell quadrilateral's node slots and shape functions
// (QuadrilateralFE).
//
// Default integration level: 2 (2 x 2 points) when the node-id list has exactly 4 entries,
// else 3 (3 x 3 points).
class QuadrilateralAxiFE : public FiniteElementAxi3D {
  public:
    // nodeIds: 4 to 8 entries, an id of 0 or less in a mid-side slot for an absent node;
    // coordinates: one point per slot up to the last present one; plane and axis as for
    // FiniteElementAxi3D.
    QuadrilateralAxiFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
                       double density, int plane, int axis);

    void SetDefaultIntegrationOrder() override;

  protected:
    const IntegrationRule* Rule() const override { return &rule; }

  private:
    QuadrilateralIntRule rule;
};

}  // namespace Pelmor
