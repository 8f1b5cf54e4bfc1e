/*
 * Writes one kinematic coupling: the reference node line, then a line per coupled node with its
 * DOF range.
 */
#include "export/couplings/abqKC.h"

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

int abqKC::wabFormat(wabDeck& deck) const {
    deck.writeText("*KINEMATIC COUPLING, REF NODE=").writeInt(referenceNode);
    if (hasOrientation) {
        deck.writeText(", ORIENTATION=").writeString(orientationName);
    }
    deck.writeText("\n");
    for (const Row& row : rows) {
        deck.writeText(" ").writeInt(row.node).writeText(", ");
        // Without a first DOF the last one is ignored: a row of 5, 0, 3 writes node 5 and two
        // commas.
        if (IsAbsentDof(row.firstDof)) {
            deck.writeText(", ");
        } else {
            deck.writeInt(row.firstDof).writeText(", ");
            if (!IsAbsentDof(row.lastDof)) {
                deck.writeInt(row.lastDof);
            }
        }
        deck.writeText("\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
