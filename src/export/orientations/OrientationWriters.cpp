#include "export/orientations/OrientationWriters.h"

namespace PelmorOrvia {

// Orientations are not written yet: -1, no orientation, so no section names one.
int writeElementMaterialOrientation(FeModel*, int, int, const std::string&, wabDeck&) {
    return -1;
}

int writeCsysOrientation(FeModel*, int, int, int*, const std::string&, wabDeck&) {
    return -1;
}

}  // namespace PelmorOrvia
