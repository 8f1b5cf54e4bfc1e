#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/CheckCommand.h"
#include "cli/ExportCommand.h"
#include "cli/ImportCommand.h"
#include "cli/MassCommand.h"
#include "cli/QueryCommand.h"
#include "cli/ShowLogCommand.h"
#include "cli/SolveCommand.h"

namespace OrviaHost {

// The command line of orvia-host: options and one command, in any order. Run returns the process
// exit code and writes the listing and the results to out, warnings, errors and command-line
// faults to err.
class HostCommand {
  public:
    static constexpr int kHostVersion = 80003;

    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

  private:
    int Usage(std::ostream& out) const;
    // The help of one command; 64 for a command that does not exist.
    int CommandUsage(const std::string& command, std::ostream& out, std::ostream& err) const;
    // Takes the option at args[i] and its value, if it has one; false when args[i] is no option
    // of orvia-host. Sets exitCode when the option is malformed.
    bool TakeOption(const std::vector<std::string>& args, std::size_t& i, std::ostream& err,
                    int& exitCode);

    // Hands the options taken to the command that runs.
    bool Distribute(const std::string& command, std::ostream& err);

    std::string modulePath_;
    int hostVersion_ = kHostVersion;
    // The command options given, by name, in order; flags have an empty value.
    std::vector<std::pair<std::string, std::string>> given_;
    // The options given so far that may be given once only.
    std::set<std::string> taken_;
    ExportCommand export_;
    CheckCommand check_;
    ShowLogCommand showLog_;
    MassCommand mass_;
    SolveCommand solve_;
    QueryCommand query_;
    ImportCommand import_;
};

}  // namespace OrviaHost
