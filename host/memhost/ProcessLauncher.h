#pragma once

#include <string>
#include <vector>

namespace Memhost {

// A process start asked of the host: the executable and its arguments, each passed to the program
// as one argument.
struct SpawnRequest {
    std::string executable;
    std::vector<std::string> arguments;
    bool noWait = false;
    bool hidden = false;
};

// Starts the processes that the module asks the host to start. Spawn answers 1 when the process
// was started and sets status (the exit status of a waited-for process, 0 otherwise).
class ProcessLauncher {
  public:
    virtual ~ProcessLauncher() = default;

    virtual int Spawn(const SpawnRequest& request, int& status) = 0;
};

}  // namespace Memhost
