#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Materials are not written yet.
int wabDeck::writeMaterials() {
    return 0;
}

}  // namespace PelmorOrvia
