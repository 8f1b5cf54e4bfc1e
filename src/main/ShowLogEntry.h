#pragma once

#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
}  // namespace Caeapi
}  // namespace Tarvik

extern "C" {

// Shows a file of a solver run in the host's listing window. With a directory: type 1 the
// message digest of <directory>/<stem>.dat, type 2 <directory>/<stem>.diag, where the stem is
// baseName or, without one, the last export's diagnostics path without its extension (nothing
// is shown before the first export). Without a directory: type 3 the import listing (.lis) and
// type 4 the export diagnostics (.diag) beside the dialog's "solverInputFileFullPath". Any other
// type shows nothing. Answers 0, 1 when a listed file cannot be opened, 2 when the data file
// cannot be read or the call failed (after an error box).
ORVIA_EXPORT int ShowLog(Tarvik::Caeapi::IMaster* host, const char* directory, const char* baseName,
                         int type);
}
