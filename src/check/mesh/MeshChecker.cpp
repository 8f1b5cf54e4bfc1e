#include "check/mesh/MeshChecker.h"

namespace PelmorOrvia {

// No rule yet.
int MeshChecker::Run(int*, int*) {
    return 0;
}

}  // namespace PelmorOrvia
