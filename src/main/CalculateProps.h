#pragma once

#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
class IPropertyTable;
}  // namespace Caeapi
}  // namespace Tarvik

extern "C" {

// The host's mass-properties dialog: loads the model (all of it, the active mesh collectors for
// "Subset" 1, or the elements of "Subset Element List" for "Subset" 2; no loads or constraints),
// sums length, area, volume, masses, centre of gravity and inertia over its elements and writes
// them back into options with the distinct warnings met. A model with a labelling conflict or a
// pending design change is only warned about. With KESTI_ABAQUS_MASS_PROPS set in the process
// environment the mass-property log goes to the host's listing window (attached once per
// process). Answers 0, or -1 after an error box for any failure (a null options list included).
ORVIA_EXPORT int CalculateProps(Tarvik::Caeapi::IMaster* host,
                                Tarvik::Caeapi::IPropertyTable* options);
}
