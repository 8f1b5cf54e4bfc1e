#pragma once

#include "export/properties/abqElemPhysProp.h"

namespace PelmorOrvia {

// *MASS for an element set of point masses:
//
//   *MASS, ELSET=<set>
//     2.5,                       a blank, then the mass
//
// Counted as ("PPT", "MASS"). The type label is "MASS" (also on a copy).
class abqMassPhysProp : public abqElemPhysProp {
  public:
    abqMassPhysProp();
    abqMassPhysProp(const abqMassPhysProp& other);
    abqMassPhysProp& operator=(const abqMassPhysProp& other) = default;
    abqMassPhysProp* clone() const override;
    int wabFormat(wabDeck& deck) const override;

    double mass = 0.0;
};

}  // namespace PelmorOrvia
