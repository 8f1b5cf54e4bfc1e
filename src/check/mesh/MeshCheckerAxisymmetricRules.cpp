// The axisymmetric mesh rules of the mesh checkers. Not written yet: every rule logs nothing.

#include "check/mesh/AbaqusMeshChecker.h"

namespace PelmorOrvia {

int MeshChecker::CheckAxisymmetricPlane(NodeManager&) {
    return 0;
}

int AbaqusMeshChecker::CheckAxisymmetricConnectivity(int) {
    return 0;
}

}  // namespace PelmorOrvia
