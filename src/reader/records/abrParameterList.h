#pragma once

#include <vector>

#include "reader/records/abrParameter.h"

namespace PelmorOrvia {

// The keyword parameters of one reader record, in the order they were added. A plain value
// type: copying copies the allow-repeats flag and every entry.
//
// Repeats: the flag is fixed at construction. Without repeats (how every list of the reader is
// built) an id occurs at most once, and the first value given stays: a keyword line such as
// *NSET, NSET=a, NSET=b keeps A. With repeats, Add appends every entry and the occurrence
// argument of Get and Set picks the n-th entry of an id.
//
// Texts: Add upper-cases (ASCII letters only) the text of text-kind ids; Set stores the value
// as given. Get never leaves a stale text in its output: it empties the output's text first and
// fills it only from a stored text that is not empty. Its integer, float and double members are
// overwritten only when the id is found, so callers preset them to their defaults.
class abrParameterList {
  public:
    explicit abrParameterList(bool allowRepeats = false) : allowRepeats_(allowRepeats) {}

    // 1 when the entry was appended; -1 when repeats are not allowed and the id is present.
    int Add(int id, const abrParameterValue& value);

    // Without repeats: 1 found, 0 absent, -1 for an occurrence above 1. With repeats: the number
    // of entries with the id; out receives the occurrence-th (1-based) when there is one.
    int Get(int id, abrParameterValue& out, int occurrence = 1) const;

    // Overwrites the whole value of the entry that Get would read; same results as Get. Never
    // appends.
    int Set(int id, const abrParameterValue& value, int occurrence = 1);

    // True when the id's first entry equals value by the id's kind (abrParameterValuesEqual);
    // a text probe must match the stored, upper-cased text exactly.
    bool Matches(int id, const abrParameterValue& value) const;

    // Marks every deck value of the list left out with its record (ParameterTrace.h): for a
    // record the import passes over whole, named with its reason, whose values are then not
    // named one by one (and not counted as read).
    void MarkAllLeftOut() const;

    void Clear() { entries_.clear(); }
    // Room for count entries in all, so that adding up to that many allocates once.
    void Reserve(int count) { entries_.reserve(static_cast<std::size_t>(count < 0 ? 0 : count)); }

    // Appends every entry of other in order, without the duplicate check; the flag stays.
    void AppendAll(const abrParameterList& other);

    // Copy assignment: the flag and the entries become other's.
    void Assign(const abrParameterList& other);

    bool AllowsRepeats() const { return allowRepeats_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    // The entry at a 0-based position, in insertion order; the caller checks the position.
    const abrParameter& At(int index) const { return entries_[static_cast<std::size_t>(index)]; }

  private:
    // The position of the entry Get and Set address, or -1; result receives what they return.
    int Locate(int id, int occurrence, int& result) const;

    bool allowRepeats_ = false;
    std::vector<abrParameter> entries_;
};

}  // namespace PelmorOrvia
