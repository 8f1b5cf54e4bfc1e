#pragma once

#include <string>

// Shows the message blocks of a solver data file (prefix + "/" + stem + ".dat") in the listing
// window: every line holding "***ERROR:" or "***WARNING:" after "ABAQUS Msg:", with the lines
// that continue it (more than 10 characters, the first 10 blank), then the error lines of the
// job's log (stem + ".log", lines holding "*ERROR", which CalculiX writes there only), and then
// the totals. "ABAQUS analysis completed successfully." only when there is no message and the
// run completed: the data file holds "THE ANALYSIS HAS BEEN COMPLETED" or the log a completion
// line (Abaqus's "JOB <name> COMPLETED", CalculiX's "Job finished"); a run without one is
// reported as not completed, whatever its messages. The files' lines are shown as text, never
// used as a format. Answers 0, or 2 when the data file cannot be opened or read.
int readDatMessages(const std::string& prefix, const std::string& stem, int type);

// "\nTotal messages: %d %s and %d %s" in the host's language with the counts and "WARNING(S)" /
// "ERROR(S)". A translation is used only when it holds the same plain conversions in the same
// order; otherwise the original text is.
std::string DatMessageTotals(int warnings, int errors);
