/*
 * Writes one point mass as a keyword line and a data line; a mass of 0 is written too.
 */
#include "export/properties/abqMassPhysProp.h"

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

abqMassPhysProp::abqMassPhysProp() : abqElemPhysProp(0) {
    setTypeLabel("MASS");
}

// The base copy brings the source's label along, so it is set again in case setTypeLabel had
// changed it.
abqMassPhysProp::abqMassPhysProp(const abqMassPhysProp& other)
    : abqElemPhysProp(other), mass(other.mass) {
    setTypeLabel("MASS");
}

abqMassPhysProp* abqMassPhysProp::clone() const {
    return new abqMassPhysProp(*this);
}

int abqMassPhysProp::wabFormat(wabDeck& deck) const {
    countSection(deck, "MASS");
    deck.writeText("*MASS, ELSET=").writeString(fixedElsetName()).writeText("\n");
    deck.writeText(" ").writeReal(mass).writeText(",\n");
    return 0;
}

}  // namespace PelmorOrvia
