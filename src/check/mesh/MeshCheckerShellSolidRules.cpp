// The shell, solid and mesh material rules of the mesh checkers. Not written yet: every rule
// logs nothing.

#include "check/mesh/AbaqusMeshChecker.h"

namespace PelmorOrvia {

int MeshChecker::CheckMeshMaterial(const ElementIteratorColl&, const Property&, int*, int*,
                                   const char*, bool) {
    return 0;
}

int MeshChecker::CheckShellMesh(const ElementIteratorColl&, int*, int*) {
    return 0;
}

bool MeshChecker::HasZeroThickness(const ElementIteratorColl&) {
    return false;
}

int MeshChecker::CheckShellThickness(const ElementIteratorColl&, int*, int*) {
    return 0;
}

int MeshChecker::CheckSolidMesh(const ElementIteratorColl&, int*, int*) {
    return 0;
}

bool MeshChecker::CheckElementAssociatedData(const ElementIteratorColl&) {
    return false;
}

bool AbaqusMeshChecker::HasZeroThickness(const ElementIteratorColl&) {
    return false;
}

bool AbaqusMeshChecker::CheckElementAssociatedData(const ElementIteratorColl&) {
    return false;
}

int AbaqusMeshChecker::CheckContinuumShellMesh(const ElementIteratorColl&, int*, int*) {
    return 0;
}

int AbaqusMeshChecker::CheckOtherMesh(const ElementIteratorColl&, int*, int*) {
    return 0;
}

}  // namespace PelmorOrvia
