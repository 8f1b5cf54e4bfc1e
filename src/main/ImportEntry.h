#pragma once

#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
}  // namespace Caeapi
}  // namespace Tarvik

extern "C" {

// Imports the Abaqus deck the import dialog names into the host: the dialog's options
// (ReadImportOptions), a model over the host's existing FEM and SIM ("importToExisting") or for a
// new FEM and SIM, the importer's parse, conversion and upload, then the send. Progress shows on
// the host's status line, in this order: "Abaqus Input File Parser is working...", "Prepare
// loading data to ORVIA...", then either "Abaqus Importer aborted." (the upload gave up) or
// "Sending Abaqus deck data to ORVIA......" and "Importing Abaqus deck data is done" or "Problems
// Importing Abaqus deck". The listing beside the deck tells the details.
//
// Answers -1 in all these cases, and 1 when anything was thrown (the status line then stays as
// it was). Nothing thrown leaves the call. The translator loggers hold what reaches them for the
// length of the call and drop it at its end: an import writes no diagnostics file.
ORVIA_EXPORT int Import(Tarvik::Caeapi::IMaster* host);
}
