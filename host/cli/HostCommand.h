#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace OrviaHost {

// The command line of orvia-host: options, then one command. Run returns the process exit code
// and writes what the host would show to out and failures to err.
class HostCommand {
  public:
    static constexpr int kHostVersion = 80003;

    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

  private:
    int Usage(std::ostream& out) const;

    std::string modulePath_;
    int hostVersion_ = kHostVersion;
};

}  // namespace OrviaHost
