#include "export/deck/wabDeck.h"
#include "export/properties/abqGasketPhysProp.h"
#include "export/properties/abqShellSectPhysProp.h"
#include "export/properties/abqSolidPhysProp.h"

namespace PelmorOrvia {

// Orientations from mesh-associated data are not written yet: the collectors get no section.
int wabDeck::writeLaminateMeshOrientations(int) {
    return 0;
}

int wabDeck::writeShellMeshOrientations(int, abqShellSectPhysProp) {
    return 0;
}

int wabDeck::writeSolidMeshOrientations(int, abqSolidPhysProp) {
    return 0;
}

int wabDeck::writeGasketMeshOrientations(int, abqGasketPhysProp) {
    return 0;
}

}  // namespace PelmorOrvia
