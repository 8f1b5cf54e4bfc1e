/*
 * Runs the gap export on the deck's own model, with smartDiff deciding whether ids are sorted.
 */
#include "export/deck/wabDeck.h"
#include "export/gaps/GapElements.h"

namespace PelmorOrvia {

int wabDeck::writeGaps() {
    wabGaps(model, *this, smartDiff);
    return 0;
}

}  // namespace PelmorOrvia
