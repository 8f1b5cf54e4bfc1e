/*
 * Writes one contact surface behavior record as a keyword line followed by a data line for each
 * relation except the hard one. The line begun with PRESSURE-OVERCLOSURE= is finished inside the
 * branch chosen by relation, so each branch has to supply both the relation word and the line end.
 */
#include "export/contact/abqSurfaceBehavior.h"

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Clearing the flag does not bring back the earlier relation: it stays HARD until the caller
// assigns another one.
void abqSurfaceBehavior::setNoSeparation(bool value) {
    noSeparation = value;
    if (value) {
        relation = kHard;
    }
}

int abqSurfaceBehavior::wabFormat(wabDeck& deck) const {
    deck.writeText("*SURFACE BEHAVIOR,");
    if (noSeparation) {
        deck.writeText(" NO SEPARATION,");
    }
    deck.writeText(" PRESSURE-OVERCLOSURE=");
    if (relation == kLinear) {
        deck.writeText("LINEAR\n ").writeReal(slope);
        // The comma after the slope is also needed when only the clearance is set, so that the
        // clearance stays in the third field: slope 100 and clearance 0.5 give 100,,0.5 in effect.
        if (tension != kUnsetValue || linearClearance != kUnsetValue) {
            deck.writeText(",");
            if (tension != kUnsetValue) {
                deck.writeReal(tension);
            }
        }
        if (linearClearance != kUnsetValue) {
            deck.writeText(",").writeReal(linearClearance);
        }
        deck.writeText("\n");
    } else if (relation == kTied) {
        deck.writeText("TIED\n ").writeReal(slope).writeText("\n");
    } else if (relation == kExponential) {
        deck.writeText("EXPONENTIAL\n ").writeReal(clearance).writeText(",");
        deck.writeReal(pressure).writeText("\n");
    } else {
        deck.writeText("HARD\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
