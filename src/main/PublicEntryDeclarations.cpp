// The public header declares the entry points for hosts; the module's own headers declare them
// for its sources. Both are read here, so a signature that differs between them is a compile
// error (two extern "C" declarations of one name must agree).
#include <orvia_abaqus.h>

#include "main/CalculateProps.h"
#include "main/ChangeContextEntry.h"
#include "main/DialogHooks.h"
#include "main/ExportEntry.h"
#include "main/ImportEntry.h"
#include "main/ModelCheckEntry.h"
#include "main/ModuleEntries.h"
#include "main/QueryEntry.h"
#include "main/ShowLogEntry.h"
#include "main/SolveEntry.h"

static_assert(OrviaAbaqus::kInterfaceVersion == kModuleInterfaceVersion,
              "the public header's interface version is the module's");
static_assert(OrviaAbaqus::kImportEndingNone == kImportEndingNone &&
                  OrviaAbaqus::kImportEndingDone == kImportEndingDone &&
                  OrviaAbaqus::kImportEndingAborted == kImportEndingAborted &&
                  OrviaAbaqus::kImportEndingNotDone == kImportEndingNotDone &&
                  OrviaAbaqus::kImportEndingCaught == kImportEndingCaught &&
                  OrviaAbaqus::kImportEndingListingNotWritten == kImportEndingListingNotWritten,
              "the public header's import endings are the module's");
