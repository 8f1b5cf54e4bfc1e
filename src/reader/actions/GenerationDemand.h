#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reader/fields/DataFields.h"

namespace PelmorOrvia {

// What the generating lines of a whole deck ask for, added up from the lines alone before any of
// them is read, so that a deck whose generation would pass the deck's bound is refused at once
// (at the line that crosses it) instead of after the lines before it were made: a refusal costs
// the time to look at the text, not the time and memory to make ten million nodes first.
//
// Lines are given in deck order (the expanded deck, includes in place; numbered from 1 as the
// scanner numbers them, comment lines included). What is counted, as the keyword actions count
// it (KeywordActionContext::WithinGenerationBound):
//   *NGEN data line      first, last[, increment]: the ids strictly between the ends,
//                        (|last - first| - 1) / |increment| (increment blank or unread: 1;
//                        none when the ends are fewer than two increments apart)
//   *ELGEN data line     master, count1, , , count2, , , count3: count1 x count2 x count3
//                        (blank or unread counts 1, a count of 0 or less makes nothing)
//   *NSET, GENERATE and  first, last[, step]: (last - first) / step + 1 for a range the solver
//   *ELSET, GENERATE     reads (first 1 or more, step 1 or more, first not above last)
// A line asking for more than one line may is not counted here: its action refuses it alone,
// before making anything. Lines whose count needs the model (*NFILL, *NCOPY, *ELCOPY, sets
// named in sets) are counted by their actions as they are read. Keyword lines are read with
// their continuation lines (a keyword line ending in ','), without regard to case and blanks.
class GenerationDemand {
  public:
    // The deck's bounds: nodes and elements, and set ids, all lines together; and the bounds of
    // one line (a line above them is its action's to refuse).
    GenerationDemand(std::int64_t recordsInDeck, std::int64_t setIdsInDeck,
                     std::int64_t recordsPerLine, std::int64_t setIdsPerLine);

    // The next line of the deck, without its line end.
    void Read(std::string_view line);

    // Whether a line carried a total past its bound; the first such line, what it carried the
    // total to, and whether the total is of set ids (else nodes and elements).
    bool Crossed() const { return crossingLine_ > 0; }
    int CrossingLine() const { return crossingLine_; }
    std::int64_t CrossingTotal() const { return crossingTotal_; }
    bool CrossingSetIds() const { return crossingSetIds_; }
    std::int64_t Bound() const { return crossingSetIds_ ? setIdsInDeck_ : recordsInDeck_; }

  private:
    enum class Block { kNone, kNgen, kElgen, kGenerateSet };

    void ReadKeyword(const std::string& text);
    std::int64_t Count(std::string_view line);
    void Add(std::int64_t count, bool setIds);

    std::int64_t recordsInDeck_;
    std::int64_t setIdsInDeck_;
    std::int64_t recordsPerLine_;
    std::int64_t setIdsPerLine_;
    std::int64_t records_ = 0;
    std::int64_t setIds_ = 0;
    int line_ = 0;
    Block block_ = Block::kNone;
    // The keyword line read so far while it continues (ends in ',').
    std::string keyword_;
    bool continues_ = false;
    int crossingLine_ = 0;
    std::int64_t crossingTotal_ = 0;
    bool crossingSetIds_ = false;
    DataFields fields_;
};

}  // namespace PelmorOrvia
