#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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
//   *NFILL data line     set1, set2, intervals[, increment]: the pairs, the smaller of the two
//                        sets, times intervals - 1 (none for an increment of 0, or an odd count
//                        under SINGULAR)
//   *NCOPY keyword line  OLD SET times MULTIPLE under SHIFT, times 1 under POLE or REFLECT=
//                        POINT, LINE or MIRROR (one of the three alone, and CHANGE NUMBER given)
//   *ELCOPY keyword line OLD SET, with ELEMENT SHIFT and SHIFT NODES of 1 or more
//   *NSET and *ELSET     each member that names a set of the kind: that set's ids, as set ids
//   data lines
// A line asking for more than one line may is not counted here: its action refuses it alone,
// before making anything. Keyword lines are read with their continuation lines (a keyword line
// ending in ','), without regard to case and blanks.
//
// The size of a set named there is what the text says it holds at least, never more than the
// reader will hold, so what a line asks for here never passes what its action counts: the most ids
// any one of its lines or blocks adds to it (a GENERATE range, an *NGEN line's nodes and ends under
// NSET=, an *ELGEN line's elements under ELSET=, the distinct ids of one member line, the size of a
// set it names, 1 for a *NODE block under NSET=), taken when its block ends, as the reader stores a
// set. Sets made by *NFILL, *NCOPY and *ELCOPY, the nodes of *NSET, ELSET= and the elements of
// *ELEMENT, ELSET= count 0 here; their actions still count what they make against the same bounds
// as they read it.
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
    enum class Block { kNone, kNgen, kElgen, kGenerateSet, kNodes, kNfill, kMembers };

    void ReadKeyword(const std::string& text);
    // A data line of the block being read (not blank).
    void ReadData(std::string_view line);
    // The generating line of a kNgen, kElgen or kGenerateSet block: what it asks for.
    std::int64_t Count(std::string_view line);
    // Cuts the line into fields_ as its reader does: at commas, else in the pattern's columns;
    // at most one field per letter of the pattern. Returns the count.
    int Cut(std::string_view line, const char* pattern);
    void ReadNfill(std::string_view line);
    void ReadMembers(std::string_view line);
    void Add(std::int64_t count, bool setIds);
    // The least size known of a set of the block's kind (0 when none is known).
    std::int64_t SizeOf(const std::string& name, bool elements) const;
    // What the block's set holds at least so far (taken when the block ends).
    void Holds(std::int64_t count) { held_ = held_ > count ? held_ : count; }
    // Ends the block: its set holds at least what it held and what the block added.
    void EndBlock();

    std::int64_t recordsInDeck_;
    std::int64_t setIdsInDeck_;
    std::int64_t recordsPerLine_;
    std::int64_t setIdsPerLine_;
    std::int64_t records_ = 0;
    std::int64_t setIds_ = 0;
    int line_ = 0;
    Block block_ = Block::kNone;
    // The set the block adds to ("" for none), of elements or of nodes, and the most it adds.
    std::string set_;
    bool elementSet_ = false;
    std::int64_t held_ = 0;
    // The least size of each set named so far.
    std::unordered_map<std::string, std::int64_t> nodeSets_;
    std::unordered_map<std::string, std::int64_t> elementSets_;
    // *NFILL, SINGULAR: an odd count of intervals makes nothing.
    bool singular_ = false;
    // The keyword line read so far while it continues (ends in ',').
    std::string keyword_;
    bool continues_ = false;
    int crossingLine_ = 0;
    std::int64_t crossingTotal_ = 0;
    bool crossingSetIds_ = false;
    DataFields fields_;
};

}  // namespace PelmorOrvia
