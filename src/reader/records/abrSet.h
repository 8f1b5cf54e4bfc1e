#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reader/records/abrParameterList.h"

namespace PelmorOrvia {

// A set of the parsed deck: distinct ids in ascending order, the keyword line's parameters (the
// set's name among them), the names of other sets its block referred to, and the
// defined-by-keyword flag (1 when the set's own keyword defined it, 0 when only an NSET= or
// ELSET= parameter of another keyword named it).
//
// Ids: a sorted vector. Ascending inserts append; others wait in a tail that is sorted and
// merged before the next read (and early, when the tail outgrows the sorted part), so sets of a
// million members cost one int each. Inserting an id already present changes nothing but the
// count of repeats (Repeats, FirstRepeat): the solver applies what acts on a set to a member once
// for each time the set lists it, so a block that lists one twice is named (merging another set
// in, MergeIds, counts none).
//
// Names: SetName keeps the first name given (upper-cased, at most kNameCapacity characters) and
// refuses a second with -1. The name lives under NSET here and in abrNodeSet, under ELSET in
// abrElementSet.
//
// Line: the parsed deck's keyword line of the first block that gave the set members (0 when not
// known), for the listing lines that name the set.
//
// Copies: a copy (or a move) carries the ids, the parameters, the flag and the line; its list of
// referenced set names is empty and its count of repeats 0. Clear empties ids, parameters, names,
// the line and the repeats but keeps the flag.
class abrSet {
  public:
    static constexpr std::size_t kNameCapacity = 256;

    abrSet() = default;
    abrSet(const abrSet& other);
    abrSet(abrSet&& other) noexcept;
    abrSet& operator=(const abrSet& other);
    abrSet& operator=(abrSet&& other) noexcept;
    virtual ~abrSet() = default;

    // 1 when the name was added, -1 when the set has a name already.
    int SetName(const char* name);
    // The name, empty when the set has none.
    std::string GetName() const;
    // The GENERATE parameter's value, 0 when absent.
    int GenerateValue() const;
    void Clear();

    void Insert(int id);
    // Room for count more ids, taken before a known number of them is inserted.
    void Reserve(std::size_t count) { ids_.reserve(ids_.size() + count); }
    // first, first + step, ... up to last; nothing when step <= 0 or last < first. The count
    // runs in 64 bits, so a range ending near the largest id ends.
    void InsertRange(int first, int last, int step);
    // The union with other's ids; merging a set into itself changes nothing.
    void MergeIds(const abrSet& other);
    // Takes out every id that ascending (sorted, repeats allowed) holds.
    void RemoveIds(const std::vector<int>& ascending);
    // How many inserts since the last Clear gave an id the set held already, and the smallest
    // such id (0 when none).
    std::size_t Repeats() const;
    int FirstRepeat() const;
    // True when the set holds the id.
    bool Contains(int id) const;
    // Appends every id, ascending, to out (which is not emptied first).
    void GetIds(std::vector<int>& out) const;
    const std::vector<int>& Ids() const;
    int Count() const { return static_cast<int>(Ids().size()); }

    int Line() const { return line_; }
    // Keeps the first line given.
    void SetLine(int line) { line_ = line_ == 0 ? line : line_; }

    void SetDefinedByKeyword(int flag) { definedByKeyword_ = flag; }
    int DefinedByKeyword() const { return definedByKeyword_; }

    void AddReferencedName(const std::string& name) { referencedNames_.push_back(name); }
    const std::vector<std::string>& ReferencedNames() const { return referencedNames_; }

    abrParameterList& Parameters() { return parameters_; }
    const abrParameterList& Parameters() const { return parameters_; }

  protected:
    // The parameter that holds the set's name.
    virtual int NameParameter() const;

  private:
    // Sorts the pending tail into the sorted part and drops repeats.
    void Normalize() const;
    void NoteRepeat(int id) const;

    abrParameterList parameters_{false};
    // ids_[0, sortedCount_) ascending and distinct; the rest waits for Normalize.
    mutable std::vector<int> ids_;
    mutable std::size_t sortedCount_ = 0;
    mutable std::size_t repeats_ = 0;
    mutable int firstRepeat_ = 0;
    std::vector<std::string> referencedNames_;
    int definedByKeyword_ = 0;
    int line_ = 0;
};

}  // namespace PelmorOrvia
