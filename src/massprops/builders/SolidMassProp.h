#pragma once

#include <memory>
#include <vector>

#include "massprops/builders/MassProp.h"

namespace PelmorOrvia {

// Builds a solid from the element's "Solid Property" and its "material" (warned about when none
// is assigned; the density is then 0). The kept node count chooses the shape: 4 or 10 a
// tetrahedron, 5 or 13 a pyramid (collapsed-hexahedron form), 6 or 15 a wedge, 8 or 20 a
// hexahedron; any other count gives no element.
class SolidMassProp : public MassProp {
  public:
    SolidMassProp(FeModel& model, ElementIteratorColl& element);

    std::unique_ptr<Pelmor::FiniteElement> CreateElement() override;

    // The solid of that node count, or null.
    static std::unique_ptr<Pelmor::FiniteElement> BuildSolid(
        const std::vector<int>& nodeIds, const std::vector<Pelmor::Point3>& coordinates,
        double density);
};

}  // namespace PelmorOrvia
