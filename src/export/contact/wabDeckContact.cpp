#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Contact pairs are not written yet.
int wabDeck::writeContactPairs() {
    return 0;
}

}  // namespace PelmorOrvia
