#pragma once

// The entry points of the Orvia Abaqus interface module (liborvia_abaqus.so), as a host calls
// them: their arguments, what they answer and where the reason for a failure is shown.
//
// Who may call them
// - Host and module must be built with the same C++ ABI and share one C++ runtime (the same
//   libstdc++, one heap): the entry points take pointers to the host's C++ interface objects
//   (Tarvik::Caeapi) and call their virtual operations, and the objects those operations return
//   are deleted by the module. The extern "C" names only spare the host the C++ name mangling.
// - Entry points run on the host's one calling thread, one at a time. The module keeps
//   process-wide state for the length of a call (the import listing, the loggers, the units
//   converter, the data-management wrapper): two calls at once on two threads (two imports, an
//   export beside a check) corrupt it and may crash the process.
// - Nothing the module throws leaves an entry point; every call answers a code.
// - A host first calls ModuleVersion and uses no other entry point when it is refused.
//
// Where the reason goes (the host's services, Tarvik::Caeapi::IServices)
// - status line:    ShowStatus, one line per stage (Export, Import)
// - system log:     WriteSyslog (Export, ModelCheck, Solve)
// - listing window: the listing-window operations (ModelCheck, ShowLog; CalculateProps with
//                   KESTI_ABAQUS_MASS_PROPS set)
// - error box:      a modal message (CalculateProps, ModelCheck, ShowLog, Solve, DialogApply)
// - files:          the export's diagnostics file <deck stem>.diag beside the deck; the import
//                   listing <deck stem>.lis beside the deck (shown by ShowLog type 3)

namespace Tarvik {
namespace Caeapi {
class IErrorData;
class IMaster;
class IPropertyTable;
class IQueryData;
}  // namespace Caeapi
}  // namespace Tarvik

#if defined(_WIN32)
#define ORVIA_ABAQUS_ENTRY
#else
#define ORVIA_ABAQUS_ENTRY __attribute__((visibility("default")))
#endif

namespace OrviaAbaqus {

// The host interface version this module speaks; ModuleVersion accepts this one only.
constexpr int kInterfaceVersion = 80003;

// Export
constexpr int kExportWritten = -1;  // the deck was written (some items may have been left out:
                                    // the status line and the .diag say which)
constexpr int kExportFailed = -2;   // no deck; the status line and the system log say why
// The status line of a deck written whole begins with this text (then the deck path); a deck
// written without some items shows "Abaqus deck written with N errors; see <.diag path>".
constexpr const char* kExportWrittenStatus = "Abaqus Deck Successfully Written to";
// Shown after the export's status line when the diagnostics file beside the deck does not hold
// the export's messages (then the path and why): it could not be made or written, or may not
// be (a FIFO no one reads, a file the run read, a deck written in place). The deck's own status
// stands as it is.
constexpr const char* kDiagnosticsNotWrittenStatus = "The diagnostics file could not be written:";
// How that line ends when the file system failed it (no space, the file size limit, a read-only
// folder): what lay at its path is left as it was, and the export is not whole.
constexpr const char* kDiagnosticsFailedEnding = "(it could not be made or written)";

// Import: both endings answer kImportEnded; ImportEnding tells them apart.
constexpr int kImportEnded = -1;
constexpr int kImportCaught = 1;  // a failure was caught; the status line stays as it was
constexpr const char* kImportDoneStatus = "Importing Abaqus deck data is done";
constexpr const char* kImportAbortedStatus = "Abaqus Importer aborted.";
constexpr const char* kImportProblemsStatus = "Problems Importing Abaqus deck";
// A status line of the import that holds one of these marks reports a deck line the import
// refused or passed over ("  ...ERROR : deck.inp, line 12: ...", "  ...WARNING : ..."); the
// listing holds the same line.
constexpr const char* kDeckLineErrorMark = "ERROR : ";
constexpr const char* kDeckLineWarningMark = "WARNING : ";
// An import that passed over records of the deck shows, before kImportDoneStatus, the status
// "WARNING : N of the deck's lines were not held as given (each is named in the import
// listing)", N as ImportFateCounts answers it:
// the import is done, but not whole.
constexpr const char* kImportPassedOverStatus = "of the deck's lines were not held as given";
// How the last import ended (ImportEnding): done (kImportDoneStatus shown), done but without
// its listing (a write of the listing failed), aborted by the
// upload (kImportAbortedStatus), not done after the send (kImportProblemsStatus, or records of
// the deck without a fate, a fault of the import), or a failure caught (Import answered
// kImportCaught); none before the process ran an import.
constexpr int kImportEndingNone = -1;
constexpr int kImportEndingDone = 0;
constexpr int kImportEndingAborted = 1;
constexpr int kImportEndingNotDone = 2;
constexpr int kImportEndingCaught = 3;
// Done, but the listing could not be written whole (the earlier listing stays at its path).
constexpr int kImportEndingListingNotWritten = 4;

// ModelCheck: the verdict
constexpr int kCheckClean = 0;
constexpr int kCheckWarnings = 1;
constexpr int kCheckErrors = 2;
constexpr int kCheckFailed = -1;  // after an error box; "Model Check ***INCOMPLETE***" logged

// ShowLog
constexpr int kShowLogShown = 0;
constexpr int kShowLogFileMissing = 1;
constexpr int kShowLogUnreadable = 2;
// Type 1: the digest was shown, and the run did not complete (no completion line of the solver,
// or a line saying it could not complete) or reported errors.
constexpr int kShowLogRunFailed = 3;

// Solve
constexpr int kSolveFailed = -999;  // the system log and an error box say why

// CalculateProps and QueryElements
constexpr int kCalculated = 0;
constexpr int kCalculateFailed = -1;  // after an error box
constexpr int kQueryDone = 0;
constexpr int kQueryNotTaken = -1;  // a bad kind, count or array, an element the query does
                                    // not take, or any failure; nothing is shown
constexpr int kQueryNoShellProperty = -2;

// ChangeContext
constexpr int kContextWellFormed = 0;
constexpr int kContextMalformed = 2;

// DialogApply
constexpr int kDialogAccepted = 0;
constexpr int kDialogRejected = 1;

}  // namespace OrviaAbaqus

extern "C" {

// Stores the module's interface version in *moduleVersion and whether hostVersion is accepted
// (1 or 0) in *accepted (either pointer may be null); answers the same 1 or 0.
ORVIA_ABAQUS_ENTRY int ModuleVersion(int hostVersion, int* moduleVersion, int* accepted);

// Lifecycle calls of the host; they hold no state. Answer 0 (-1 if they ever failed).
ORVIA_ABAQUS_ENTRY int Initialize();
ORVIA_ABAQUS_ENTRY int Shutdown();

// Writes the host's current model as an Abaqus input deck. direct != 0: a script's call, the
// whole model in the host's units, to deckPath (relative to the working directory; null for
// exporter.inp in $KESTI_TMP_DIR, else $TMPDIR, else /tmp), stopping at the first section that
// fails. direct == 0: the export dialog's items decide path, units, subset and sections, and a
// failing section only warns. The deck is written to a temporary file and renamed over the path.
// Answers kExportWritten or kExportFailed. Reasons: the status line (the outcome), the system log
// (what was left out, why it failed), and <deck stem>.diag beside the deck (every message).
ORVIA_ABAQUS_ENTRY int Export(Tarvik::Caeapi::IMaster* host, int direct, const char* deckPath);

// Imports the deck the import dialog names ("solverInputFileFullPath", with the dialog's units,
// offsets and toggles) into the host. Answers kImportEnded whether it finished or gave up, and
// kImportCaught after a caught failure. The status line shows the stages and the outcome
// (kImportDoneStatus, kImportAbortedStatus, kImportProblemsStatus); the listing
// <deck stem>.lis beside the deck names each line passed over or refused ("ERROR : file, line N").
ORVIA_ABAQUS_ENTRY int Import(Tarvik::Caeapi::IMaster* host);

// What became of the deck's lines in the last Import of this process, as the listing names them
// line by line: *notHeld the lines and parameters it did not hold as the deck gives them
// (changed, left out or refused: the import is done but not whole), *noted those it holds with
// a note (the import is whole); either pointer may be null. Answers 0, or -1 (both 0) when the
// process ran no import.
ORVIA_ABAQUS_ENTRY int ImportFateCounts(int* notHeld, int* noted);

// How the last Import of this process ended: kImportEndingDone, kImportEndingAborted,
// kImportEndingNotDone, kImportEndingCaught or kImportEndingListingNotWritten;
// kImportEndingNone when the process ran none.
// "Done" is this answer, never the text of the status line (which the host may translate).
ORVIA_ABAQUS_ENTRY int ImportEnding();

// Runs the solver on the deck inputFile with the active solution's solver parameters. A
// background job returns once started; a foreground job is waited for. Answers the status the
// host's process launcher reported (0 when none) or kSolveFailed. Reasons: the system log and an
// error box. The second argument is not used.
ORVIA_ABAQUS_ENTRY int Solve(Tarvik::Caeapi::IMaster* host, int unused, const char* inputFile);

// The model setup check: adds the warnings and errors found to *warnings and *errors and
// answers kCheckClean, kCheckWarnings or kCheckErrors, or kCheckFailed with the counters
// untouched. mode 1 adds detail lines; bit 0 of flags silences the normal messages. The findings
// go to the listing window and the system log.
ORVIA_ABAQUS_ENTRY int ModelCheck(Tarvik::Caeapi::IMaster* host, int mode, int flags, int* warnings,
                                  int* errors);

// The mass-properties dialog: reads "Subset", "Subset Element List" and "keyin temperature" of
// options and writes length, area, volume, masses, centre of gravity and the inertias (about the
// origin of the global system, in the model's units) and "Additional Information" into it.
// Answers kCalculated or kCalculateFailed (after an error box).
ORVIA_ABAQUS_ENTRY int CalculateProps(Tarvik::Caeapi::IMaster* host,
                                      Tarvik::Caeapi::IPropertyTable* options);

// Shows a file of a solver run in the listing window: with a directory, type 1 the message
// digest of <directory>/<stem>.dat, type 2 <directory>/<stem>.diag (stem: baseName, else the last
// export's); without one, type 3 the import listing and type 4 the export diagnostics beside the
// dialog's deck path. Answers kShowLogShown, kShowLogFileMissing (a listing or diagnostics file
// missing or no regular file), kShowLogUnreadable (the data file missing, no regular file or
// unreadable; a failure, after an error box) or kShowLogRunFailed (type 1: the run failed).
ORVIA_ABAQUS_ENTRY int ShowLog(Tarvik::Caeapi::IMaster* host, const char* directory,
                               const char* baseName, int type);

// Element queries over count labels in ids, answered into out at each label's position: kind 0
// material-orientation directions (room for 6 doubles per label), kind 1 four corner thicknesses
// (4 per label), kind 2 one shell offset (1 per label). Answers kQueryDone, kQueryNotTaken or
// kQueryNoShellProperty; nothing is shown (out may be partly written on failure).
ORVIA_ABAQUS_ENTRY int QueryElements(Tarvik::Caeapi::IMaster* host, int kind, int count, int* ids,
                                     double* out);

// The solver-language question channel: kind 3 asks, for each mesh collector id of data, whether
// its shell thickness is constant, answered into results. Failures become errors of code -1 in
// errors (reset first). false when errors is null or holds an error at the end.
ORVIA_ABAQUS_ENTRY bool QuerySolverLanguage(Tarvik::Caeapi::IMaster* host, int kind,
                                            Tarvik::Caeapi::IQueryData* data,
                                            Tarvik::Caeapi::IQueryData* results,
                                            Tarvik::Caeapi::IErrorData* errors);

// Hooks of the Abaqus dialogs (output requests, laminate plies summary, bolt contact), picked by
// the property table's name. Answer kDialogAccepted; DialogApply answers kDialogRejected when it
// refused the input (shown in an error box). DialogClose does nothing and answers 0.
ORVIA_ABAQUS_ENTRY int DialogCreate(Tarvik::Caeapi::IMaster* host, int unused,
                                    Tarvik::Caeapi::IPropertyTable* dialog, int unusedToo);
ORVIA_ABAQUS_ENTRY int DialogUpdate(Tarvik::Caeapi::IMaster* host, int unused,
                                    Tarvik::Caeapi::IPropertyTable* dialog, int unusedToo,
                                    const char* item);
ORVIA_ABAQUS_ENTRY int DialogApply(Tarvik::Caeapi::IMaster* host, int unused,
                                   Tarvik::Caeapi::IPropertyTable* dialog, int unusedToo);
ORVIA_ABAQUS_ENTRY int DialogClose(Tarvik::Caeapi::IMaster* host, int unused,
                                   Tarvik::Caeapi::IPropertyTable* dialog, int unusedToo);

// A change of the host's working context ("event|fields..."): only checked for its form.
// Answers kContextWellFormed or kContextMalformed.
ORVIA_ABAQUS_ENTRY int ChangeContext(Tarvik::Caeapi::IMaster* host, const char* context);
}

namespace OrviaAbaqus {

// The entry points' types, for a host that resolves them by name (dlsym).
using ModuleVersionFn = decltype(&::ModuleVersion);
using InitializeFn = decltype(&::Initialize);
using ShutdownFn = decltype(&::Shutdown);
using ExportFn = decltype(&::Export);
using ImportFn = decltype(&::Import);
using ImportFateCountsFn = decltype(&::ImportFateCounts);
using ImportEndingFn = decltype(&::ImportEnding);
using SolveFn = decltype(&::Solve);
using ModelCheckFn = decltype(&::ModelCheck);
using CalculatePropsFn = decltype(&::CalculateProps);
using ShowLogFn = decltype(&::ShowLog);
using QueryElementsFn = decltype(&::QueryElements);
using QuerySolverLanguageFn = decltype(&::QuerySolverLanguage);
using DialogCreateFn = decltype(&::DialogCreate);
using DialogUpdateFn = decltype(&::DialogUpdate);
using DialogApplyFn = decltype(&::DialogApply);
using DialogCloseFn = decltype(&::DialogClose);
using ChangeContextFn = decltype(&::ChangeContext);

}  // namespace OrviaAbaqus
