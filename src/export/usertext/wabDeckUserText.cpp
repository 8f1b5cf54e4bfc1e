#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// User text is not written yet.
int wabDeck::writeUserDefinedText(FeModel*, wabDeck&, int, int) {
    return 0;
}

}  // namespace PelmorOrvia
