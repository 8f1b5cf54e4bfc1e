#pragma once

#include <memory>

#include "massprops/builders/MassProp.h"

namespace PelmorOrvia {

// Builds a point mass (Pelmor::FiniteElement0D) at the element's one node from its "Mass
// Property" ("mass", default 0) and, when the element names an "Inertia Property" that is held,
// that property's "mass moment of inertia, Ixx" .. "Izz" and "mass product of inertia, Iyx",
// "Izx", "Izy" (each default 0, products with the sign given); otherwise a zero inertia. An
// element without exactly one kept node fails Pelmor::Invariant.
class ConcentratedMassProp : public MassProp {
  public:
    ConcentratedMassProp(FeModel& model, ElementIteratorColl& element);

    std::unique_ptr<Pelmor::FiniteElement> CreateElement() override;
};

}  // namespace PelmorOrvia
