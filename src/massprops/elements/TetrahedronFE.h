#pragma once

#include <vector>

#include "massprops/elements/FiniteElement3D.h"
#include "massprops/integration/TetrahedronIntRule.h"

namespace Pelmor {

// The tetrahedron: corners 1 (0, 0, 0), 2 (1, 0, 0), 3 (0, 1, 0), 4 (0, 0, 1) and optional
// mid-side nodes 5 to 10 on the edges 1-2, 2-3, 3-1, 1-4, 2-4, 3-4. All six present give the
// ten-node quadratic element, none the linear one.
//
// Default integration level 3 (five points, one with a negative weight).
class TetrahedronFE : public FiniteElement3D {
  public:
    // nodeIds: 4 to 10 entries, an id of 0 or less in a mid-side slot for an absent node;
    // coordinates: one point per slot up to the last present one.
    TetrahedronFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
                  double density);

    void SetDefaultIntegrationOrder() override;

  protected:
    const IntegrationRule* Rule() const override { return &rule; }

  private:
    TetrahedronIntRule rule;
};

}  // namespace Pelmor
