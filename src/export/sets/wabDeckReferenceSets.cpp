#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Reference sets are not written yet.
void wabDeck::collectOutputRequestGroups() {}

int wabDeck::writeReferenceSets() {
    return 0;
}

}  // namespace PelmorOrvia
