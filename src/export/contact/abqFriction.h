#pragma once

#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

class wabDeck;

// The friction of a contact interaction, written as *FRICTION. A value type: the contact pair
// and the gap property records each hold one.
//
//   formulation                     keyword line                        data line
//   kPenalty (0)                    *FRICTION, ELASTIC SLIP=<slip>      " " coefficient ","
//                                   (the parameter left off when the
//                                   slip is exactly kContactUnset)
//   kLagrange (1)                   *FRICTION, LAGRANGE                 " " coefficient ","
//   kRough (2)                      *FRICTION, ROUGH                    none
//   kSlipTolerance (3)              *FRICTION, SLIP TOLERANCE=<tol>     " " coefficient ","
//   kCoefficientOnly (5)            *FRICTION                           " " coefficient ","
//   kKeywordOnly (4), any other     *FRICTION                           none
//
// The data line ends with the stick slope after "," when it is set (not kUnsetValue).
// Nothing at all when suppressed, nor when the formulation is not kRough and the coefficient is
// exactly 0 (the defaults therefore write nothing). Reals are in the deck's real format.
// Nothing is counted in the keyword summary.
class abqFriction {
  public:
    enum Formulation {
        kPenalty = 0,
        kLagrange = 1,
        kRough = 2,
        kSlipTolerance = 3,
        kKeywordOnly = 4,
        kCoefficientOnly = 5,
    };

    // Writes the block; 0.
    int wabFormat(wabDeck& deck) const;

    int formulation = kPenalty;
    double coefficient = 0.0;
    double elasticSlip = 0.0;
    double slipTolerance = 0.0;
    double stickSlope = kUnsetValue;
    bool suppressed = false;
};

}  // namespace PelmorOrvia
