#pragma once

#include <string>

#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
}  // namespace Caeapi
}  // namespace Tarvik

extern "C" {

// Writes the host's current model as an Abaqus input deck. Answers -1 when the deck was written
// and -2 on any failure; nothing the host or the module throws leaves the call.
//
// direct != 0 (a call from a script): the whole model with its loads, constraints and simulation
// objects, no surfaces, in the host's own units, stopping at the first section that fails. The
// deck is deckPath, taken from the working directory when it is relative, or
// DefaultExportDeckPath() when deckPath is null.
// direct == 0 (the export dialog): the dialog's options (ReadExportOptions) decide the deck path,
// the units, the subset, the LBC kinds and the sections; a failing section only warns.
//
// Beside the deck it writes the diagnostics file (DiagnosticsPathFor), which receives every
// message of the call, those logged before it was open included. With KESTI_TRANSLATOR_DEBUG in
// the process environment the trace lines go to it and to the host's system log as well. The
// host's status line shows the outcome: "Abaqus Deck Successfully Written to <path>", one of the
// writer's "Error writing Abaqus file : ..." texts, or "Abaqus exporter quits with error." (any
// other failure; running out of memory while the model loads shows nothing).
ORVIA_EXPORT int Export(Tarvik::Caeapi::IMaster* host, int direct, const char* deckPath);
}

// The deck of a direct call without a path: "exporter.inp" in $KESTI_TMP_DIR when that is set,
// else in $TMPDIR, else in /tmp.
std::string DefaultExportDeckPath();
