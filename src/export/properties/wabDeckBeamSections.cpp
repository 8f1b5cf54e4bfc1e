#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Beam sections are not written yet.
int wabDeck::writeBeamProperty(const ElementIteratorColl&, std::string, int) {
    return 0;
}

}  // namespace PelmorOrvia
