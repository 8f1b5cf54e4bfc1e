#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Surfaces are not written yet.
int wabDeck::writeSurfaces(bool) {
    return 0;
}

}  // namespace PelmorOrvia
