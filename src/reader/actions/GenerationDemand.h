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
// reader will hold, so what a line asks for here never passes what its action counts. Every way
// a set gets members counts, in every block that adds to it (a set named again in a later block
// keeps what it held):
//   *NODE, NSET=           each node line's id
//   *NSET / *ELSET lines   each member id, and each set a member names (its size)
//   *NSET / *ELSET,        each range's ids
//   GENERATE
//   *ELEMENT, ELSET=       each element: a line that ends one (fewer than 16 fields, no ',' at
//                          its end, not a first line of one field, as the reader ends an element
//                          there whatever its type)
//   *NGEN, NSET=           a line's nodes and its two ends
//   *ELGEN, ELSET=         a line's elements
//   *NFILL, NSET=          a line's pairs of ends, or one pair's ends and the nodes between
//   *NCOPY, NEW SET=       the copies: OLD SET's size (one copy of each node at least)
//   *ELCOPY, NEW SET=      the copies: OLD SET's size
// Ids listed in rising order (across the lines and blocks of one set) count one each: an id not
// above the highest one counted may repeat one, and counts nothing; what names no id (a set, a
// generating line) counts as the most one of them adds, as the ids may be the same; a set a
// member names brings the ids known of it, so sets whose ids lie apart count as their union (a
// copy of a set made of two sets copies both). The nodes of
// *NSET, ELSET= count 0 (their number is the elements' nodes, which the text does not give).
// Include files are read in place (the caller gives the expanded lines).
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
    enum class Block { kNone, kNgen, kElgen, kGenerateSet, kNodes, kNfill, kMembers, kElements };

    // What a set holds at least: the ids counted in rising order (distinct, lowest to highest
    // of them), and the most that one contribution without ids adds.
    struct SetSize {
        std::int64_t distinct = 0;
        std::int64_t lowest = 0;
        std::int64_t highest = 0;
        std::int64_t other = 0;
        std::int64_t Size() const { return distinct > other ? distinct : other; }
        // The ids first, first + step, ... last (step 1 or more): those above the highest.
        void Lists(std::int64_t first, std::int64_t last, std::int64_t step);
        // What a set that held this holds after the next block's size.
        void Then(const SetSize& next);
    };

    void ReadKeyword(const std::string& text);
    // A data line of the block being read (not blank).
    void ReadData(std::string_view line);
    // The generating line of a kNgen, kElgen or kGenerateSet block: what it asks for.
    std::int64_t Count(std::string_view line);
    // Cuts the line into fields_ as its reader does (CutDataLine: at its commas, else at its
    // blanks). Returns the count.
    int Cut(std::string_view line);
    void ReadNfill(std::string_view line);
    void ReadMembers(std::string_view line);
    void Add(std::int64_t count, bool setIds);
    // The least size known of a set of the block's kind (0 when none is known), and what is
    // known of its ids.
    std::int64_t SizeOf(const std::string& name, bool elements) const;
    SetSize SetSizeOf(const std::string& name, bool elements) const;
    // What the block's set holds at least so far (taken when the block ends): a contribution
    // without ids, and ids.
    void Holds(std::int64_t count) { held_.other = held_.other > count ? held_.other : count; }
    void Lists(std::int64_t first, std::int64_t last, std::int64_t step = 1) {
        held_.Lists(first, last, step);
    }
    void ReadElementLine(std::string_view line);
    // Names a new set of the kind, holding at least count (a copy's NEW SET).
    void Names(const std::string& name, bool elements, std::int64_t count);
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
    SetSize held_;
    // In an *ELEMENT block: whether the next line goes on with an element.
    bool elementGoesOn_ = false;
    // The least size of each set named so far.
    std::unordered_map<std::string, SetSize> nodeSets_;
    std::unordered_map<std::string, SetSize> elementSets_;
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
