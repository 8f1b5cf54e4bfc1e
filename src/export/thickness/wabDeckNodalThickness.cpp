#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Nodal thicknesses are not written yet.
int wabDeck::writeNodalThickness() {
    return 0;
}

}  // namespace PelmorOrvia
