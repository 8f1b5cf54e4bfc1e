#pragma once

#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
}  // namespace Caeapi
}  // namespace Tarvik

// How the last Import of this process ended (ImportEnding; the public header gives the same
// values the same names, checked in PublicEntryDeclarations.cpp).
constexpr int kImportEndingNone = -1;
constexpr int kImportEndingDone = 0;
constexpr int kImportEndingAborted = 1;
constexpr int kImportEndingNotDone = 2;
constexpr int kImportEndingCaught = 3;
constexpr int kImportEndingListingNotWritten = 4;

extern "C" {

// Imports the Abaqus deck the import dialog names into the host: the dialog's options
// (ReadImportOptions), a model over the host's existing FEM and SIM ("importToExisting") or for a
// new FEM and SIM, the importer's parse, conversion and upload, then the send. Progress shows on
// the host's status line, in this order: "Abaqus Input File Parser is working...", "Prepare
// loading data to ORVIA...", then either "Abaqus Importer aborted." (the upload gave up) or
// "Sending Abaqus deck data to ORVIA......" and "Importing Abaqus deck data is done" or "Problems
// Importing Abaqus deck". "done" means the send answered success, the host refused nothing the
// send went on past, and the host's work FEM gained every node and element of the deck. Else, and
// when the send throws, "Problems ..." follows a line naming what the host refused (when it did)
// and one naming what it holds ("The host holds 20 of the deck's 20 nodes and 0 of its 4
// elements"). The listing beside the deck tells the details.
//
// Answers -1 in all these cases, and 1 when anything was thrown (the status line then stays as
// it was, except after a send that threw). Nothing thrown leaves the call. The translator loggers
// hold what reaches them for the length of the call and drop it at its end: an import writes no
// diagnostics file.
ORVIA_EXPORT int Import(Tarvik::Caeapi::IMaster* host);

// What became of the deck's lines in the last Import of this process (the listing's fates):
// *notHeld the lines and parameters it did not hold as the deck gives them (changed, left out
// or refused), *noted those it holds with a note; either pointer may be null. Answers 0, or -1
// (both 0) when the process ran no import.
ORVIA_EXPORT int ImportFateCounts(int* notHeld, int* noted);

// How the last Import of this process ended, as its status line showed it (orvia_abaqus.h:
// kImportEndingDone, ...Aborted, ...NotDone, ...Caught; kImportEndingNone before any): a host
// decides by this answer, never by the words of a status line, which the host may translate.
ORVIA_EXPORT int ImportEnding();
}
