#pragma once

#include "memhost/ProcessLauncher.h"

namespace Memhost {

// Runs the executable itself with posix_spawn and an argument vector (no shell is involved, so no
// argument is ever interpreted as a command). A process started without noWait is waited for.
class PosixLauncher : public ProcessLauncher {
  public:
    int Spawn(const SpawnRequest& request, int& status) override;
};

}  // namespace Memhost
