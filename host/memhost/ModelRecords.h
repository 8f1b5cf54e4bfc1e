#pragma once

#include <string>

#include "memhost/HostDb.h"

namespace Memhost {

// Adds a FEM to the store, with the host's absolute coordinate system (label 0).
Key AddFem(HostDb& db, const std::string& fileName, const std::string& analysisType);

// Adds a SIM over a FEM.
Key AddSim(HostDb& db, Key fem, const std::string& fileName, const std::string& solverName,
           const std::string& analysisType);

}  // namespace Memhost
