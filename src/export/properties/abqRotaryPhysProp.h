#pragma once

#include <array>

#include "export/properties/abqElemPhysProp.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

// *ROTARY INERTIA for an element set:
//
//   *ROTARY INERTIA[, ORIENTATION=<orientation><orientationNumber as %10d>], ELSET=<set>
//     1., , , , ,               a blank, then I11, I22, I33, I12, I13, I23
//
// An unset component (-777777) is one blank; a comma follows every component but the last.
// Counted as ("PPT", "ROTARY").
class abqRotaryPhysProp : public abqElemPhysProp {
  public:
    abqRotaryPhysProp();
    abqRotaryPhysProp* clone() const override;
    int wabFormat(wabDeck& deck) const override;

    // Copies I11, I22, I33, I12, I13, I23.
    void setInertia(const double values[6]);

    std::array<double, 6> inertia = {kUnsetValue, kUnsetValue, kUnsetValue,
                                     kUnsetValue, kUnsetValue, kUnsetValue};
};

}  // namespace PelmorOrvia
