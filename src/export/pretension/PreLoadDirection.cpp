#include "export/pretension/PreLoadDirection.h"

namespace PelmorOrvia {

// Coordinate-system frames are not built yet: the vector keeps its global components.
void transformPreLoadDirection(CsysManager&, int, double*) {}

}  // namespace PelmorOrvia
