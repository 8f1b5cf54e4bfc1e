#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

// Tapered beams, springs and edge-face connections are not written yet.
int wabDeck::writeTaperedBeams() {
    return 0;
}

int wabDeck::writeGroundSprings() {
    return 0;
}

int wabDeck::writeNodeSprings() {
    return 0;
}

int wabDeck::writeConnectionMesh() {
    return 0;
}

}  // namespace PelmorOrvia
