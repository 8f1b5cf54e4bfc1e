#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Gasket sections are not written yet.
int wabDeck::writeGasketSection(const ElementIteratorColl&, std::string) {
    return 0;
}

int wabDeck::writeGasketOrientedSection(int) {
    return 0;
}

}  // namespace PelmorOrvia
