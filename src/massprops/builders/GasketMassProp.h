#pragma once

#include <memory>

#include "massprops/builders/MassProp.h"

namespace PelmorOrvia {

// Builds a gasket as a solid (SolidMassProp::BuildSolid) from the element's "GasketSection": with
// "MaterialType" 1 the density of its "GasketMaterial" (warned about when none is assigned);
// with any other type, a warning and the density 0.
class GasketMassProp : public MassProp {
  public:
    GasketMassProp(FeModel& model, ElementIteratorColl& element);

    std::unique_ptr<Pelmor::FiniteElement> CreateElement() override;
};

}  // namespace PelmorOrvia
