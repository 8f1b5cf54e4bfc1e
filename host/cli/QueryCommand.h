#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/ModelSource.h"

namespace OrviaHost {

class ModuleLoader;

// `orvia-host query`: builds a sample model in the in-memory host (or imports a deck) and calls
// the module's QueryElements for the listed element labels as the host does: kind 0 material
// orientations (the host gives room for 6 doubles per label; each element writes 3 or 6 at its
// position times its own count), 1 corner thicknesses (4 per label), 2 shell offsets (1 per
// label). Prints one line per element, its id and its values; labels the model does not hold
// are named on the error stream first, and a query the module does not answer is said in words
// there.
class QueryCommand {
  public:
    ModelSource source;
    int kind = 1;
    std::vector<int> ids;

    // The doubles the host gives per label for a kind; 0 for a kind the module does not take.
    static int RoomPerLabel(int kind);

    // Exit codes: 0 the module answered 0, 1 any other answer, 64 a bad sample, kind or no ids.
    int Run(const ModuleLoader& module, std::ostream& out, std::ostream& err);
};

}  // namespace OrviaHost
