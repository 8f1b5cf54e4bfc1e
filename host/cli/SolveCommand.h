#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Memhost {
class HostDb;
}  // namespace Memhost

namespace OrviaHost {

class ModuleLoader;

// `orvia-host solve`: builds a sample model whose active solution carries the solver parameters
// given (--param name=value), sets the host's environment (--env NAME=value, over the KESTI_
// variables of this process) and its interactive switch (--batch: a host without a user), and
// calls the module's Solve on the deck through the real process launcher, which starts the
// solver in the deck's folder. Prints the system log, the status lines and the error boxes the
// module showed.
class SolveCommand {
  public:
    std::string sample = "cantilever";
    std::optional<std::string> deck;
    bool foreground = false;
    bool batch = false;
    std::vector<std::pair<std::string, std::string>> params;
    std::vector<std::pair<std::string, std::string>> environment;

    // Exit codes: 0 Solve answered 0, 1 it answered -999, 2 any other answer (printed), 64 a bad
    // sample, parameter or variable.
    int Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const;

    // Sets the solver parameter of the active solution from its command-line text; false with
    // the reason in error for an unknown parameter or a value of the wrong kind.
    static bool SetSolverParam(Memhost::HostDb& db, const std::string& name,
                               const std::string& value, std::string& error);

    // The help text's lines on the solver parameters.
    static void Describe(std::ostream& out);
};

}  // namespace OrviaHost
