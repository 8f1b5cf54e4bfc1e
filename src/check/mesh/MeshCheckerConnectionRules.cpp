// The rigid-link and edge-face connection rules of the mesh checkers. Not written yet: every
// rule logs nothing.

#include "check/mesh/AbaqusMeshChecker.h"

namespace PelmorOrvia {

int MeshChecker::CheckRigidLinkMesh(const ElementIteratorColl&, int*, int*) {
    return 0;
}

int MeshChecker::CheckRigidLink(const ElementIteratorColl&, int*, int*) {
    return 0;
}

bool MeshChecker::IsRigidLinkUnique(const ElementIteratorColl&) {
    return true;
}

bool MeshChecker::HasRigidRotation(const ElementIteratorColl&, int*, int*) {
    return false;
}

bool MeshChecker::HasRotationalSupport(const ElementIteratorColl&, int*, int*) {
    return false;
}

bool MeshChecker::CheckEdgeFaceMatch(const ElementIteratorColl&, const MeshMating&) {
    return false;
}

bool MeshChecker::CheckEdgeFaceGlue(const ElementIteratorColl&, const MeshMating&) {
    return false;
}

int MeshChecker::CheckEdgeFaceConnection(const ElementIteratorColl&, int*) {
    return 0;
}

bool AbaqusMeshChecker::HasRigidRotation(const ElementIteratorColl&, int*, int*) {
    return false;
}

}  // namespace PelmorOrvia
