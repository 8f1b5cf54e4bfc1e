#pragma once

#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
class IPropertyTable;
}  // namespace Caeapi
}  // namespace Tarvik

// The hooks the host calls while it shows its Abaqus dialogs. A dialog is recognised by its
// property table's name, compared exactly; every other dialog is left alone.
//
//   dialog                                hook            what the module does
//   "abaqus structural output requests"   create, apply   mirrors "result file type" and the
//   "abaqus thermal output requests"      create, apply   toggles "ODBtoggle", "FILtoggle",
//                                                         "DATtoggle" into each other
//   "Laminate Property"                   update          item "AbqPliesSummary": lists the plies
//   "AbaqusClearanceBoltContact"          apply           rejects a bolt axis not given by two
//                                                         points
//
// "result file type" is "none" or a run of three-letter codes "odb", "fil", "dat". Create reads
// it in groups of three (a shorter rest is ignored) and sets each toggle to whether its code
// occurred; "none" leaves the toggles as they are. Apply writes the codes of the set toggles in
// the order odb, fil, dat, or "none" when no toggle is set.
//
// The plies summary opens the listing window, writes a header of the translated column titles
// and one row per ply for plies 1 to 25 ("material%d", "T%d", "THETA%d"; the angle in degrees),
// stops at the first ply without material whose thickness is below 1e-13, and closes the window
// (also when a read fails).
//
// Update and apply first bind the process-wide data-management wrapper to the host's object.
// Every hook answers 0, also after any failure; DialogApply answers 1 when the bolt check
// rejected the input (shown in a "Form Validation" error box), even when the box then failed.
extern "C" {

ORVIA_EXPORT int DialogCreate(Tarvik::Caeapi::IMaster* host, int unused,
                              Tarvik::Caeapi::IPropertyTable* dialog, int unusedToo);
ORVIA_EXPORT int DialogUpdate(Tarvik::Caeapi::IMaster* host, int unused,
                              Tarvik::Caeapi::IPropertyTable* dialog, int unusedToo,
                              const char* item);
ORVIA_EXPORT int DialogApply(Tarvik::Caeapi::IMaster* host, int unused,
                             Tarvik::Caeapi::IPropertyTable* dialog, int unusedToo);
}
