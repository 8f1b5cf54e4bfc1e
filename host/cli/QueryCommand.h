#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace OrviaHost {

class ModuleLoader;

// `orvia-host query`: builds a sample model in the in-memory host and calls the module's
// QueryElements for the listed element labels as the host does: kind 0 material orientations
// (the host gives room for 6 doubles per label; each element writes 3 or 6 at its position times
// its own count), 1 corner thicknesses (4 per label), 2 shell offsets (1 per label). Prints the
// module's answer and the caller's array, every value starting at 0; labels the sample does not
// hold are named on the error stream first.
class QueryCommand {
  public:
    std::string sample;
    int kind = 1;
    std::vector<int> ids;

    // The doubles the host gives per label for a kind; 0 for a kind the module does not take.
    static int RoomPerLabel(int kind);

    // Exit codes: 0 the module answered 0, 1 any other answer, 64 a bad sample.
    int Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const;
};

}  // namespace OrviaHost
