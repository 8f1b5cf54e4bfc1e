/*
 * Writes one distributing coupling block: a keyword line with the optional mass and the element
 * set, then one line per row in stored order.
 */
#include "export/couplings/abqDCPhysProp.h"

#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"

namespace PelmorOrvia {

abqDCPhysProp::abqDCPhysProp() : abqElemPhysProp(0) {}

abqDCPhysProp* abqDCPhysProp::clone() const {
    return new abqDCPhysProp(*this);
}

int abqDCPhysProp::wabFormat(wabDeck& deck) const {
    deck.writeText("*DISTRIBUTING COUPLING, ");
    if (mass != kUnsetValue) {
        deck.writeText("MASS=").writeReal(mass).writeText(", ");
    }
    std::string elset = getElsetName();
    makeDeckSafe(elset);
    deck.writeText("ELSET=").writeString(elset).writeText("\n");
    for (const Row& row : rows) {
        deck.writeText(" ");
        // A positive node id wins over the set name, so a row holding both writes the node alone.
        if (row.node > 0) {
            deck.writeInt(row.node);
        } else {
            std::string nodeSet = row.nodeSet;
            makeDeckSafe(nodeSet);
            deck.writeString(nodeSet);
        }
        deck.writeText(", ").writeReal(row.weight).writeText("\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
