#pragma once

#include <bitset>
#include <string>

#include "reader/actions/KeywordActionState.h"
#include "reader/actions/KeywordActionTargets.h"
#include "reader/fields/DataFields.h"
#include "reader/parser/DeckBlock.h"

namespace PelmorOrvia {

// What every keyword action works with: the parsed deck's members (deck), the per-parse state
// (state) and one DataFields that the data-line actions split their line into (a scratch store,
// reused from line to line, so reading a line allocates nothing).
//
// Listing lines. Every message goes through the host's translation and is written as one
// listing line (WriteListingLine); message texts are copied exactly, their leading blanks
// included, and never used as a format.
//   WriteLine        each time it is called
//   WriteDoneOnce    once per parse and keyword block: the first call for a block writes, the
//                    later ones do nothing ("  ...Done parsing" lines)
//   WriteSkipOnce    the same, with flags of their own ("  ...Skipping" lines)
// Keywords that share one once-line pass the same block.
class KeywordActionContext {
  public:
    KeywordActionContext(const KeywordActionTargets& targets, KeywordActionState& actionState)
        : deck(targets), state(actionState) {}
    KeywordActionContext(const KeywordActionContext&) = delete;
    KeywordActionContext& operator=(const KeywordActionContext&) = delete;

    void WriteLine(const char* message) const;
    void WriteLine(const std::string& message) const { WriteLine(message.c_str()); }
    // True when this call wrote the line.
    bool WriteDoneOnce(DeckBlock block, const char* message) {
        return WriteOnce(state.doneLineWritten, block, message);
    }
    bool WriteSkipOnce(DeckBlock block, const char* message) {
        return WriteOnce(state.skipLineWritten, block, message);
    }

    // Splits a data line into fields: in the fixed columns of pattern when noComma is set (a
    // line without commas), else at commas into at most most fields. Returns the count.
    int Split(const char* text, int noComma, const char* pattern, int most) {
        return noComma != 0 ? SplitFixedFields(text, pattern, fields)
                            : SplitCommaFields(text, ',', most, fields);
    }

    const KeywordActionTargets deck;
    KeywordActionState& state;
    DataFields fields;
    // The deck line of the data line being read (DeckActions::DataLineNumber).
    int dataLine = 0;

  private:
    bool WriteOnce(std::bitset<kDeckBlockCount>& written, DeckBlock block, const char* message);
};

}  // namespace PelmorOrvia
