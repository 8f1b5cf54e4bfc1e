#include "export/orientations/OrientationWriters.h"

namespace PelmorOrvia {

// Orientations are not written yet.
int writeElementMaterialOrientation(FeModel*, int, int, const std::string&, wabDeck&) {
    return 0;
}

int writeCsysOrientation(FeModel*, int, int, int*, const std::string&, wabDeck&) {
    return 0;
}

}  // namespace PelmorOrvia
