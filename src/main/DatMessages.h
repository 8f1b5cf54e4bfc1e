#pragma once

#include <string>

// Shows the message blocks of a solver data file (prefix + "/" + stem + ".dat") in the listing
// window: every line holding "***ERROR:" or "***WARNING:" after "ABAQUS Msg:", with the lines
// that continue it (more than 10 characters, the first 10 blank), then the error lines of the
// job's log (stem + ".log", lines holding "*ERROR", which CalculiX writes there only) with the
// lines CalculiX continues them on (indented, not blank, not a new "*" message), and then the
// totals. Both files are read only when they are regular files, each line cut at its bound
// (ShownTextFile).
//
// A run is a success only on the solver's completion line itself, a whole line of its own:
// "THE ANALYSIS HAS BEEN COMPLETED" in the data file, "Abaqus JOB <name> COMPLETED" or
// CalculiX's "Job finished" in the log. A line that says the run could not complete ("... COULD
// NOT BE COMPLETED", "NOT ALL STEPS COMPLETED", "... HAS NOT BEEN COMPLETED") is shown and
// counted as an error, whatever else the files hold. "ABAQUS analysis completed successfully."
// only for a completed run without messages whose job log, when there is one, is a regular file
// read to its end (a log that is no regular file or cannot be read is named, and the run is not
// reported as completed: the log may hold its errors); a run without its completion line is
// reported as not completed.
//
// Answers kDatShown (completed, no error), kDatRunFailed (not completed, or errors), or
// kDatUnreadable when the data file is missing, no regular file or cannot be read (the listing
// names the file and why). The files' lines are shown as text, never used as a format.
int readDatMessages(const std::string& prefix, const std::string& stem, int type);

constexpr int kDatShown = 0;
constexpr int kDatUnreadable = 2;
constexpr int kDatRunFailed = 3;

// "\nTotal messages: %d %s and %d %s" in the host's language with the counts and "WARNING(S)" /
// "ERROR(S)". A translation is used only when it holds the same plain conversions in the same
// order; otherwise the original text is.
std::string DatMessageTotals(int warnings, int errors);
