/*
 * Writes a solid section whose data line is optional.
 */
#include "export/properties/abqSolidPhysProp.h"

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

abqSolidPhysProp::abqSolidPhysProp() : abqElemPhysProp(0) {}

abqSolidPhysProp* abqSolidPhysProp::clone() const {
    return new abqSolidPhysProp(*this);
}

int abqSolidPhysProp::wabFormat(wabDeck& deck) const {
    countSection(deck, "SOLID");
    deck.writeText("*SOLID SECTION, ELSET=").writeString(fixedElsetName());
    deck.writeText(", MATERIAL=").writeString(fixedMaterialName());
    if (hasOrientation) {
        deck.writeText(", ORIENTATION=").writeString(safeOrientationName());
    }
    // The leading break ends the keyword line and the break below ends the data line. With 0, the
    // break below ends the keyword line instead.
    if (sectionValue != 0.0) {
        deck.writeText("\n").writeReal(sectionValue).writeText(",");
    }
    deck.writeText("\n");
    return 0;
}

}  // namespace PelmorOrvia
