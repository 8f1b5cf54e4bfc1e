#pragma once

#include <memory>

#include "massprops/builders/MassProp.h"

namespace PelmorOrvia {

// Builds an axisymmetric triangle (3 or 6 kept nodes) or quadrilateral (4 or 8) from the
// element's "Solid Property" and its "material" (warned about, naming the property, when none
// is assigned; the density is then 0), in the model's x-y plane about the y axis (plane code 1,
// axis code 2). Any other node count gives no element.
class AxiSolidMassProp : public MassProp {
  public:
    AxiSolidMassProp(FeModel& model, ElementIteratorColl& element);

    std::unique_ptr<Pelmor::FiniteElement> CreateElement() override;
};

}  // namespace PelmorOrvia
