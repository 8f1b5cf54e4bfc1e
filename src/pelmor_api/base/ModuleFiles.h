#pragma once

#include <cstddef>

namespace PelmorOrvia {

// The files the module makes beside a deck, or reads for the user's eyes, by the extension they
// take after the deck's or the job's name: one row each, which the entry points name them by and
// the tests sweep (a FIFO, a link, a hard link, an endless line at each path). Every file made is
// made through DerivedFile.h (beside its path, renamed into place); every file shown is read
// through ShownTextFile.h (a regular file only, each line bounded). Solve's job files are its own
// tables (main/SolveJob.h).
constexpr const char* kListingExtension = ".lis";
constexpr const char* kDiagnosticsExtension = ".diag";
constexpr const char* kDataFileExtension = ".dat";
constexpr const char* kJobLogExtension = ".log";

struct ModuleFileRow {
    const char* extension;
    const char* what;
    bool written;  // the module writes it
    bool shown;    // ShowLog reads it for the listing window
};

constexpr ModuleFileRow kModuleFiles[] = {
    {kListingExtension, "the import listing beside the deck (Import; ShowLog type 3)", true, true},
    {kDiagnosticsExtension, "an export's diagnostics beside the deck (Export; ShowLog 2 and 4)",
     true, true},
    {kDataFileExtension, "a job's data file (the solver; ShowLog type 1)", false, true},
    {kJobLogExtension, "a job's log (the solver or its launcher; ShowLog type 1)", false, true},
};

}  // namespace PelmorOrvia
