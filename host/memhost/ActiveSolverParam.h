#pragma once

#include <string>

#include "memhost/HostDb.h"

namespace Memhost {

// The value of that name in the solver parameters of the work SIM's active solution; null when
// there is no such solution, table or value.
ValueRecord* ActiveSolverParam(HostDb& db, const std::string& name);

}  // namespace Memhost
