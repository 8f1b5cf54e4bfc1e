/*
 * Hands the model and this deck to free writer functions; each step answers 0.
 */
#include "export/couplings/CouplingObjects.h"
#include "export/couplings/SurfaceCouplings.h"
#include "export/couplings/SurfaceTies.h"
#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

int wabDeck::writeCouplingObjects() {
    wabCouplingObjects(model, *this);
    return 0;
}

int wabDeck::writeSurfaceCouplings() {
    // Goes by address; spring orientations are numbered from this same counter.
    wabSurfaceCouplings(model, *this, &orientationCounter);
    return 0;
}

int wabDeck::writeSurfaceTies() {
    wabSurfaceTies(model, *this);
    return 0;
}

}  // namespace PelmorOrvia
