#pragma once

#include <bitset>
#include <vector>

#include "reader/parser/DeckBlock.h"
#include "reader/summary/SummaryCounters.h"

namespace PelmorOrvia {

// What the keyword actions keep from one block to the next while a deck is parsed, beside the
// parsed deck itself: the summary counters, which "  ...Done parsing" lines were written, and
// the values of the *SECTION POINTS block being read. The actions own one and share it.
//
// One parse's worth only: Reset sets everything back to its start (counters 0, no line
// written, no values). The actions call it when a parse starts, and the input-file summary
// after it has printed the counters, so a second import in the same process, after a parse
// that ended well or not, starts from zero. Action state added here later goes into Reset
// as well.
class KeywordActionState {
  public:
    SummaryCounters counters;
    // The keyword's "  ...Done parsing" line was written in this parse.
    std::bitset<kDeckBlockCount> doneLineWritten;
    // The numbers read from *SECTION POINTS data lines since its block began.
    std::vector<double> sectionPointValues;

    void Reset();
};

}  // namespace PelmorOrvia
