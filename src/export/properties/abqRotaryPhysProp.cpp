/*
 * Writes six inertia components as one comma-separated data line. They start unset, so a record
 * that is never filled still writes its line, with blanks between the commas.
 */
#include "export/properties/abqRotaryPhysProp.h"

#include <algorithm>

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

abqRotaryPhysProp::abqRotaryPhysProp() : abqElemPhysProp(0) {}

abqRotaryPhysProp* abqRotaryPhysProp::clone() const {
    return new abqRotaryPhysProp(*this);
}

// The 6 in the parameter is not enforced by the language: the caller's pointer must reach six
// readable doubles.
void abqRotaryPhysProp::setInertia(const double values[6]) {
    std::copy(values, values + inertia.size(), inertia.begin());
}

int abqRotaryPhysProp::wabFormat(wabDeck& deck) const {
    countSection(deck, "ROTARY");
    deck.writeText("*ROTARY INERTIA");
    if (hasOrientation) {
        deck.writeText(", ORIENTATION=").writeString(safeOrientationName());
        deck.writeInt(orientationNumber);
    }
    deck.writeText(", ELSET=").writeString(fixedElsetName()).writeText("\n");
    deck.writeText(" ");
    for (std::size_t i = 0; i < inertia.size(); ++i) {
        deck.writeReal(inertia[i]);  // an unset component is one blank
        if (i + 1 < inertia.size()) {
            deck.writeText(",");
        }
    }
    deck.writeText("\n");
    return 0;
}

}  // namespace PelmorOrvia
