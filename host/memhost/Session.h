#pragma once

#include <array>
#include <map>
#include <string>

#include "memhost/EntityRecord.h"

namespace Memhost {

// Nodal results of one result file.
struct ResultData {
    std::map<int, double> scalars;
    std::map<int, std::array<double, 3>> vectors;
};

// The host's session: the work FEM and SIM, what the master hands out, the data-management
// references and the result files it can open.
struct Session {
    Key workFem = 0;
    Key workSim = 0;
    bool editableWorkFem = true;
    bool hasStavel = true;
    bool hasPropList = true;
    // Managed references of the data-management object and what they resolve to.
    std::map<std::string, std::string> managedNames;
    std::map<std::string, ResultData> results;
};

}  // namespace Memhost
