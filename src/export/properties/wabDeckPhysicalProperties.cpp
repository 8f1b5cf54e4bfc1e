#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Sections are not written yet.
int wabDeck::writePhysicalProperties() {
    return 0;
}

}  // namespace PelmorOrvia
