#pragma once

#include <memory>

#include "massprops/builders/MassProp.h"

namespace PelmorOrvia {

class MassPropTotals;

// Builds a continuum shell (a wedge or brick whose bottom face is nodes 1..k and top face nodes
// k+1..2k, k = 3 or 4) as one solid per ply of its "Laminate Property", stacked through the
// thickness in ply order, each ply's share of the height being its thickness over the sum of all.
// Every ply but the last is added straight to the calculator's totals; the last is returned.
//
// The plies: for type "Laminate Property" layers 1 to 25 ("material<i>", "T<i>"), ending
// silently at the first layer without a material attribute or whose material has no density,
// and with a warning at the first whose material is not assigned; for type "Laminate" the
// advanced plies (ReadAdvancedPlies). Any other type, no ply, or another node count than 6 or 8
// gives no element.
class ContinuumShellMassProp : public MassProp {
  public:
    ContinuumShellMassProp(FeModel& model, ElementIteratorColl& element, MassPropTotals& totals);

    std::unique_ptr<Pelmor::FiniteElement> CreateElement() override;

  private:
    MassPropTotals& totals;
};

}  // namespace PelmorOrvia
