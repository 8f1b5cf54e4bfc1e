#pragma once

#include <string>
#include <utility>

#include "memhost/ProcessLauncher.h"

namespace Memhost {

// Runs the executable itself with posix_spawn and an argument vector (no shell is involved, so no
// argument is ever interpreted as a command). A process started without noWait leads a process
// group of its own and is waited for, with every process of its group (a script's solver among
// them); SIGINT, SIGTERM or SIGHUP to the host meanwhile is passed on to the whole group, and the
// host takes the signal itself once every process of the group has ended.
// With a working directory the child starts there (a solver writes its job files into its
// working directory); without one it inherits the host's. With a background output file, a
// process started with noWait writes its standard output and error to that file and reads
// nothing, instead of the host's terminal. The file is made new: a regular file at its name is
// removed by name first (a file hard-linked there keeps its text); a link, a FIFO, a folder or a
// device there stays, and the process does not start.
class PosixLauncher : public ProcessLauncher {
  public:
    PosixLauncher() = default;
    explicit PosixLauncher(std::string workingDirectory, std::string backgroundOutput = "")
        : workingDirectory_(std::move(workingDirectory)),
          backgroundOutput_(std::move(backgroundOutput)) {}

    int Spawn(const SpawnRequest& request, int& status) override;

  private:
    std::string workingDirectory_;
    std::string backgroundOutput_;
};

}  // namespace Memhost
