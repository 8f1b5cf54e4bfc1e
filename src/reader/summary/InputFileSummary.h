#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reader/actions/SummaryCounters.h"

namespace PelmorOrvia {

class ImportListing;
class KeywordActionState;
class abrModelFields;

// The input-file summary: after every parse, whether it ended well or not, a table of what the
// deck held goes to the import listing, and the keyword actions' state starts afresh.
//
// The table is 57 characters wide (untranslated):
//
//   <empty line>
//   -------------------INPUT FILE SUMMARY--------------------
//   ---------------------------------------------------------
//   |------Entities-------|----------Total Number-----------|
//   ---------------------------------------------------------
//   |   CSYS              |           0                     |     23 count rows, CSYS to
//   ...                                                              UnSupported
//   |   UnSupported       |           3                     |
//   |    *PREPRINT        |           2                     |     one row per keyword the
//   |    *RESTART         |           1                     |     reader did not support
//   ---------------------------------------------------------
//
// The title and the two headings are translated, and centred by their translated length (a
// text too long for its place gets no dashes). A count cell is 28 characters: six blanks and
// the number, padded with blanks. A keyword row shows the keyword in SummaryNameCell, in the
// order the deck first named them, and no more rows than the UnSupported count.
//
// After the table, KeywordActionState::Reset: every counter (CSYS as well), written-once flag
// and pending value of the actions is back at its start. The parsed deck's list of
// unsupported keywords is the deck's and stays.
//
// The Passed over row counts the lines and parameters whose meaning the import did not hold as
// the deck gives it: the listing's fates (ImportFates::NotHeld) when the table is written. An
// import writes the table once its upload has settled every record; the counts of the parse
// are taken (TakeInputFileSummary) when the parse ends.
void WriteInputFileSummary(ImportListing& listing, const abrModelFields& model,
                           KeywordActionState& state);

// The parse's counts, and the unsupported keywords the table shows; state is reset.
struct InputFileSummary {
    SummaryCounters counters;
    std::vector<std::pair<std::string, int>> unsupported;
};
InputFileSummary TakeInputFileSummary(const abrModelFields& model, KeywordActionState& state);
void WriteInputFileSummary(ImportListing& listing, const InputFileSummary& summary);

// A keyword's 21-character cell: four blanks and the text, cut or padded with blanks to 21
// (so the first 17 characters of the text show).
std::string SummaryNameCell(const std::string& keyword);

}  // namespace PelmorOrvia
