/*
 * Writes one gap property as its *GAP section with the surface behaviour and friction that belong
 * to it, and copies it by value.
 */
#include "export/gaps/abqGapPhysProp.h"

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

abqGapPhysProp::abqGapPhysProp() : abqElemPhysProp(0) {
    setTypeLabel("GAP");
}

abqGapPhysProp::abqGapPhysProp(const abqGapPhysProp& other)
    : abqElemPhysProp(other),
      clearance(other.clearance),
      surfaceBehavior(other.surfaceBehavior),
      friction(other.friction) {
    setTypeLabel("GAP");
}

// The caller owns the returned object.
abqGapPhysProp* abqGapPhysProp::clone() const {
    return new abqGapPhysProp(*this);
}

int abqGapPhysProp::wabFormat(wabDeck& deck) const {
    countSection(deck, "GAP");
    deck.writeText("*GAP, ELSET=").writeString(fixedElsetName()).writeText("\n");
    deck.writeText(" ").writeReal(clearance).writeText(",\n");
    // These keywords belong to the gap definition, so they come after its data line.
    surfaceBehavior.wabFormat(deck);
    friction.wabFormat(deck);
    return 0;
}

}  // namespace PelmorOrvia
