#pragma once

#include <vector>

#include "massprops/elements/FiniteElement3D.h"
#include "massprops/integration/PyramidIntRule.h"

namespace Pelmor {

// The pyramid, in one of two formulations chosen by its kind:
//
//   kind     formulation             corners                          default level
//   1        rational                1 (1, 1, 0), 2 (−1, 1, 0),       8 (conical product,
//                                    3 (−1, −1, 0), 4 (1, −1, 0),     8 points)
//                                    apex 5 (0, 0, 1)
//   other    collapsed hexahedron    1 (−1, −1, −1), 2 (1, −1, −1),   2 (5 points)
//                                    3 (1, 1, −1), 4 (−1, 1, −1),
//                                    apex 5 (ζ = 1)
//
// Both have optional mid-side nodes 6 to 13 on the edges 1-2, 2-3, 3-4, 4-1, 1-5, 2-5, 3-5,
// 4-5; all eight present give the thirteen-node pyramid. The rational functions divide by
// 1 − ζ and are not defined at the apex, where no point of their levels lies.
class PyramidFE : public FiniteElement3D {
  public:
    // nodeIds: 5 to 13 entries, an id of 0 or less in a mid-side slot for an absent node;
    // coordinates: one point per slot up to the last present one.
    PyramidFE(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
              double density, int kind);

    void SetDefaultIntegrationOrder() override;

  protected:
    const IntegrationRule* Rule() const override { return &rule; }

  private:
    PyramidIntRule rule;
    int kind;
};

}  // namespace Pelmor
