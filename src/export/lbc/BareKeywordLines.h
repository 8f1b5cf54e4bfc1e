#pragma once

#include <string>

namespace PelmorOrvia {

class wabDeck;

// A condition's block is its keyword line and the data lines under it; a keyword line whose
// writer gave it no data line (the condition's values are in a form its row does not write on
// its place, or every value it would write is 0) tells the solver nothing of the condition. The
// loads and constraints writers call takeOutBareKeywordLines at the end of each condition's
// writer, while its deck item is open:
//   - a keyword line followed, before the next keyword line or the item's end, by no data line
//     (comment lines "**" are no data) is taken out;
//   - but one that starts its keyword over in the step (", OP=NEW", or ",OP=NEW") is cut to the
//     ending line "*<KEYWORD>, OP=NEW": the blocks of the steps before end as the step asked,
//     and the keyword remembered as written in the step stays true.
//
//     *CLOAD, AMPLITUDE=A1, OP=NEW        ->   *CLOAD, OP=NEW
//     **% (a comment)                          **% (a comment)
//     *DLOAD                              ->   (taken out)
//
// The answer says what was taken out and whether a block with data lines is left; a caller
// whose condition keeps no block names it as not written (wabDeck::skipItem), so the export
// never answers success for a condition the deck does not hold.
struct BareKeywordLines {
    // Keyword lines taken out or cut to their ending line.
    int taken = 0;
    // Keyword lines left that have data lines.
    int withData = 0;
    // Of those taken, the ones cut to their ending line.
    int endings = 0;
    // The first keyword line taken out, as written (for the reason the caller gives).
    std::string first;
};
BareKeywordLines takeOutBareKeywordLines(wabDeck& deck);

// The reason a condition none of whose blocks has a data line is named with: its writer wrote
// nothing of it on its place.
std::string bareConditionReason(const BareKeywordLines& bare);

// The item text with its bare keyword lines taken out (as above); for the function and its tests.
std::string withoutBareKeywordLines(const std::string& text, BareKeywordLines* bare = nullptr);

}  // namespace PelmorOrvia
