#pragma once

#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {
class CheckerFactory;
}  // namespace PelmorOrvia

extern "C" {

// The host's model setup check: loads the whole model, runs the checkers (their messages go to
// the listing window and the system log), adds the warnings and errors found to *warnings and
// *errors and answers from the accumulated counters: 2 errors, 1 warnings only, 0 neither. When
// the host's customer default "CAE_DefaultModelSetupCheckAbort" is false, errors are only
// reported and not counted. A failed check shows an error box, logs "Model Check ***INCOMPLETE***"
// and answers -1 with the counters untouched. mode 1 adds the detail lines; bit 0 of flags
// silences the normal messages.
ORVIA_EXPORT int ModelCheck(Tarvik::Caeapi::IMaster* host, int mode, int flags, int* warnings,
                            int* errors);
}

// The checkers ModelCheck runs: a test hands in a factory of its own; null restores the
// module's checkers. The factory must outlive the calls that use it.
void SetModelCheckFactory(const PelmorOrvia::CheckerFactory* factory);
