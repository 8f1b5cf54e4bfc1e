#pragma once

namespace PelmorOrvia {

class wabDeck;

// The pressure-overclosure relation of a contact interaction, written as *SURFACE BEHAVIOR. A
// value type: the contact pair and the gap property records each hold one.
//
//     *SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD
//     *SURFACE BEHAVIOR, NO SEPARATION, PRESSURE-OVERCLOSURE=HARD    when noSeparation
// or
//     *SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR
//      <slope>                               the deck's real format after one blank
//
// The keyword is one line (CalculiX does not join continued keyword lines). Nothing is counted
// in the keyword summary.
class abqSurfaceBehavior {
  public:
    enum Relation {
        kHard,
        kLinear,
    };

    // Stores the flag; no separation makes the relation HARD.
    void setNoSeparation(bool value);
    // Writes the block; 0.
    int wabFormat(wabDeck& deck) const;

    bool noSeparation = false;
    Relation relation = kHard;
    double slope = 0.0;
};

}  // namespace PelmorOrvia
