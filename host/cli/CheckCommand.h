#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/ModelSource.h"

namespace OrviaHost {

class ModuleLoader;

// `orvia-host check`: builds a sample model in the in-memory host and calls the module's
// ModelCheck as the host does. Prints the listing window, the system log and the two counters.
class CheckCommand {
  public:
    ModelSource source;
    int mode = 0;
    int flags = 0;
    bool batch = false;
    // Customer defaults the host knows, as NAME and true/false text.
    std::vector<std::pair<std::string, std::string>> customerDefaults;

    // Exit codes: the verdict (0 clean, 1 warnings, 2 errors), 6 the check did not complete (-1),
    // 64 a bad sample or customer default.
    int Run(const ModuleLoader& module, std::ostream& out, std::ostream& err);
};

}  // namespace OrviaHost
