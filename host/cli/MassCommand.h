#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/ModelSource.h"

namespace OrviaHost {

class ModuleLoader;

// `orvia-host mass`: builds a sample model in the in-memory host and calls the module's
// CalculateProps with a mass-properties dialog: the outputs as numbers, "Additional Information"
// as a list of texts, and "Subset", "Subset Element List" and "keyin temperature" when --option
// gives them. Prints the values that come back.
class MassCommand {
  public:
    ModelSource source;
    std::vector<std::pair<std::string, std::string>> options;

    // Exit codes: 0 computed (0), 1 the module answered -1 or the "Subset Element List" names
    // elements the sample does not hold (named on the error stream), 64 a bad sample or option.
    int Run(const ModuleLoader& module, std::ostream& out, std::ostream& err);
};

}  // namespace OrviaHost
