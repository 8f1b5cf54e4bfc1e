#pragma once

#include <vector>

#include "massprops/elements/FiniteElement3D.h"
#include "massprops/integration/PentahedronIntRule.h"

namespace Pelmor {

// The pentahedron (wedge): the triangle 1 (0, 0), 2 (1, 0), 3 (0, 1) at ζ = −1 with corners
// 1 to 3 and at ζ = 1 with corners 4 to 6, and optional mid-side nodes 7 to 15 on the edges 1-2,
// 2-3, 3-1, 1-4, 2-5, 3-6, 4-5, 5-6, 6-4. All nine present give the fifteen-node wedge, none the
// linear one.
//
// Default integration level 2 (the triangle's three interior points at ζ = ±1/√3).
class PentahedronFE : public FiniteElement3D {
  public:
    // nodeIds: 6 to 15 entries, an id of 0 or less in a mid-side slot for an absent node;
    // coordinates: one point per slot up to the last present one.
    PentahedronFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
                  double density);

    void SetDefaultIntegrationOrder() override;

  protected:
    const IntegrationRule* Rule() const override { return &rule; }

  private:
    PentahedronIntRule rule;
};

}  // namespace Pelmor
