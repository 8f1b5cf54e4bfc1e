#pragma once

#include <vector>

#include "massprops/elements/FiniteElement3D.h"
#include "massprops/integration/HexahedronIntRule.h"

namespace Pelmor {

// The hexahedron: corners 1 (−1, −1, −1), 2 (1, −1, −1), 3 (1, 1, −1), 4 (−1, 1, −1),
// 5 (−1, −1, 1), 6 (1, −1, 1), 7 (1, 1, 1), 8 (−1, 1, 1) and optional mid-side nodes 9 to 20 on
// the edges 1-2, 2-3, 3-4, 4-1, 1-5, 2-6, 3-7, 4-8, 5-6, 6-7, 7-8, 8-5. All twelve present give
// the twenty-node serendipity element, none the trilinear one.
//
// Default integration level 2 (2 x 2 x 2 points).
class HexahedronFE : public FiniteElement3D {
  public:
    // nodeIds: 8 to 20 entries, an id of 0 or less in a mid-side slot for an absent node;
    // coordinates: one point per slot up to the last present one.
    HexahedronFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
                 double density);

    void SetDefaultIntegrationOrder() override;

  protected:
    const IntegrationRule* Rule() const override { return &rule; }

  private:
    HexahedronIntRule rule;
};

}  // namespace Pelmor
