#pragma once

#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

class wabDeck;

// The pressure-overclosure relation of a contact interaction, written as *SURFACE BEHAVIOR. A
// value type: the contact pair and the gap property records each hold one.
//
//     *SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD
//     *SURFACE BEHAVIOR, NO SEPARATION, PRESSURE-OVERCLOSURE=HARD    when noSeparation
// or
//     *SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR
//      <slope>[, <tension>[, <clearance>]]   the deck's real format after one blank; the
//                                            tension at large clearances and the clearance at
//                                            which contact starts when set (a blank tension
//                                            before a set clearance)
// or
//     *SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=EXPONENTIAL
//      <clearance>,<pressure>                the clearance where the pressure starts, the
//                                            pressure at zero clearance
// or
//     *SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=TIED
//      <slope>
//
// The keyword is one line (CalculiX does not join continued keyword lines). Nothing is counted
// in the keyword summary.
class abqSurfaceBehavior {
  public:
    enum Relation {
        kHard,
        kLinear,
        kExponential,
        kTied,
    };

    // Stores the flag; no separation makes the relation HARD.
    void setNoSeparation(bool value);
    // Writes the block; 0.
    int wabFormat(wabDeck& deck) const;

    bool noSeparation = false;
    Relation relation = kHard;
    // LINEAR and TIED.
    double slope = 0.0;
    // LINEAR, each kUnsetValue when not given.
    double tension = kUnsetValue;
    double linearClearance = kUnsetValue;
    // EXPONENTIAL.
    double clearance = 0.0;
    double pressure = 0.0;
};

}  // namespace PelmorOrvia
