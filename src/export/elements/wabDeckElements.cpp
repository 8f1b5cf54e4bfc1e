#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Elements are not written yet.
int wabDeck::writeElements() {
    return 0;
}

int wabDeck::writeMixedCollectors() {
    return 0;
}

int wabDeck::writeMixedCollectorsFull() {
    return 0;
}

}  // namespace PelmorOrvia
