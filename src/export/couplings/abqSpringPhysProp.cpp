/*
 * Writes the spring block of one element set, with its DOFs on one line and the stiffness on the
 * next, and counts it in the keyword summary.
 */
#include "export/couplings/abqSpringPhysProp.h"

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

abqSpringPhysProp::abqSpringPhysProp(int firstDof, int secondDof, double stiffness)
    : abqElemPhysProp(0), firstDof(firstDof), secondDof(secondDof), stiffness(stiffness) {
    setTypeLabel("SPRING");
}

abqSpringPhysProp* abqSpringPhysProp::clone() const {
    auto* copy = new abqSpringPhysProp(*this);
    copy->setTypeLabel("SPRING");
    return copy;
}

int abqSpringPhysProp::wabFormat(wabDeck& deck) const {
    // Counted on each call, so formatting the same property twice counts two sections.
    countSection(deck, "SPRING");
    deck.writeText("*SPRING, ELSET=").writeString(fixedElsetName());
    if (!getOrientationName().empty()) {
        deck.writeText(" ,ORIENTATION=").writeString(safeOrientationName());
    }
    deck.writeText("\n ").writeInt(firstDof);
    // A second DOF of 0 or less leaves the first alone on the line.
    if (secondDof > 0) {
        deck.writeText(", ").writeInt(secondDof);
    }
    deck.writeText("\n ").writeReal(stiffness).writeText(",\n");
    return 0;
}

}  // namespace PelmorOrvia
