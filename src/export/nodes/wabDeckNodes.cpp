#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Nodes are not written yet.
int wabDeck::writeNodes() {
    return 0;
}

}  // namespace PelmorOrvia
