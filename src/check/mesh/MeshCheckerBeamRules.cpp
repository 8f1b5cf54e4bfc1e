// The beam, rod, spring and gap rules of the mesh checkers. Not written yet: every rule logs
// nothing.

#include "check/mesh/AbaqusMeshChecker.h"

namespace PelmorOrvia {

int MeshChecker::CheckBeamMesh(const ElementIteratorColl&, int*, int*) {
    return 0;
}

bool MeshChecker::CheckBeamSection(const ElementIteratorColl&, const Property&, int*, int*) {
    return false;
}

CheckerUtils::Vector MeshChecker::BeamAxisVector(const ElementIteratorColl&) {
    return {0.0, 0.0, 0.0};
}

int MeshChecker::CheckRodMesh(const ElementIteratorColl&, int*, int*) {
    return 0;
}

int AbaqusMeshChecker::CheckGapMesh(const ElementIteratorColl&, int*, int*) {
    return 0;
}

int AbaqusMeshChecker::CheckSpringMesh(const ElementIteratorColl&, int*, int*) {
    return 0;
}

}  // namespace PelmorOrvia
