/*
 * Hands the deck's model and the deck itself to the contact pair writer and returns its result.
 */
#include "export/contact/ContactPairs.h"
#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

int wabDeck::writeContactPairs() {
    return wabContactPairs(model, *this);
}

}  // namespace PelmorOrvia
