#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace OrviaHost {

class ModuleLoader;

// `orvia-host showlog`: calls the module's ShowLog over the cantilever sample with the directory,
// base name and type given (--deck fills the dialog's deck path) and prints the listing window.
class ShowLogCommand {
  public:
    std::optional<int> type;
    std::optional<std::string> directory;
    std::optional<std::string> baseName;
    std::optional<std::string> deck;

    // Exit code: ShowLog's answer (0 shown, 1 a file could not be opened, 2 the data file could
    // not be read or the call failed); 8 when the run of the data file failed.
    int Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const;
};

}  // namespace OrviaHost
