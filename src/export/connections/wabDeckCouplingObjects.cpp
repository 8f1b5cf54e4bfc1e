#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Coupling objects, surface couplings, ties and gaps are not written yet.
int wabDeck::writeCouplingObjects() {
    return 0;
}

int wabDeck::writeSurfaceCouplings() {
    return 0;
}

int wabDeck::writeSurfaceTies() {
    return 0;
}

int wabDeck::writeGaps() {
    return 0;
}

}  // namespace PelmorOrvia
