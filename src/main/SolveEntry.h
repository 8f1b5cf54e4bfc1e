#pragma once

#include "main/SolverJobWait.h"
#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
}  // namespace Caeapi
}  // namespace Tarvik

extern "C" {

// Runs the solver on the input deck inputFile with the active solution's solver parameters
// (SolveJob). A background job returns as soon as it is started; a foreground job is waited for
// until its status files show it has finished. Answers the status the host's launcher reported
// (0 when it reported none) and -999 on any failure; nothing thrown leaves the call. The second
// argument is not used.
ORVIA_EXPORT int Solve(Tarvik::Caeapi::IMaster* host, int unused, const char* inputFile);
}

// Solve with the wait's clock and limits given, for tests.
int RunSolve(Tarvik::Caeapi::IMaster* host, const char* inputFile, const SolverWaitClock& clock,
             const SolverWaitLimits& limits = SolverWaitLimits());
