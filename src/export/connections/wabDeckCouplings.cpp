#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Kinematic couplings, conductors and mesh matings are not written yet.
int wabDeck::writeKinematicCouplings() {
    return 0;
}

int wabDeck::writeConductors() {
    return 0;
}

int wabDeck::writeMeshMatings() {
    return 0;
}

}  // namespace PelmorOrvia
