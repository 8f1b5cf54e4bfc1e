#pragma once

#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
class IPropertyTable;
}  // namespace Caeapi
}  // namespace Tarvik

// The interface version this module speaks; a host must report the same number.
constexpr int kModuleInterfaceVersion = 80003;

// The entry points the host resolves by name in the module's shared library.
extern "C" {

// Stores the module's version and whether the host's version is accepted (1 or 0); returns the
// same 1 or 0.
ORVIA_EXPORT int ModuleVersion(int hostVersion, int* moduleVersion, int* accepted);
ORVIA_EXPORT int Initialize();
ORVIA_EXPORT int Shutdown();
ORVIA_EXPORT int DialogClose(Tarvik::Caeapi::IMaster* host, int unused,
                             Tarvik::Caeapi::IPropertyTable* dialog, int unusedToo);
}
