#pragma once

#include <vector>

#include "massprops/elements/FiniteElementAxi3D.h"
#include "massprops/integration/TriangleIntRule.h"

namespace Pelmor {

// The axisymmetric triangle: the shell triangle's node slots and shape functions (TriangleFE).
//
// Default integration level: 3 (the three interior points) when the node-id list has exactly
// 3 entries, else 4 (seven points).
class TriangleAxiFE : public FiniteElementAxi3D {
  public:
    // nodeIds: 3 to 6 entries, an id of 0 or less in a mid-side slot for an absent node;
    // coordinates: one point per slot up to the last present one; plane and axis as for
    // FiniteElementAxi3D.
    TriangleAxiFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
                  double density, int plane, int axis);

    void SetDefaultIntegrationOrder() override;

  protected:
    const IntegrationRule* Rule() const override { return &rule; }

  private:
    TriangleIntRule rule;
};

}  // namespace Pelmor
