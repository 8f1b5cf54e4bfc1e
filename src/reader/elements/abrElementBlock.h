#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reader/elements/abrElement.h"
#include "reader/records/abrBlock.h"

namespace PelmorOrvia {

class abrSection;
class abrSectionList;

// Counters of changes to the blocks a list stores, which the list's indexes compare with the
// values they were built at.
struct abrElementBlockRevisions {
    std::uint64_t elements = 0;    // elements added, removed or replaced
    std::uint64_t parameters = 0;  // the parameter list handed out for writing, or replaced
};

// One *ELEMENT, *ELGEN or *ELCOPY block: the keyword line's parameters and the elements in the
// order added.
//
// Storage: the element ids side by side and the nodes of all elements in one pool, so a block
// of a million elements costs two arrays, not a million allocations. While every element has
// the same number of nodes (as the elements of one type do) an element's place in the pool
// follows from its position; the first element with another count adds an array of starts.
// Elements are read in place through abrElementView (ElementAt); a position out of range
// answers an empty view.
//
// Parameters: the keyword line gives TYPE (upper-cased) and ELSET; the passes add the element
// descriptor code (144), dimension (145), property code (146), node count (147), order (148),
// element class (158), beam profile number (149), property number (157) and material number
// (150). An id present already keeps its value.
//
// Stored blocks: an element list watches the blocks it stores (Watch). Any change of a watched
// block's elements, any write access to its parameters and any assignment to it count as a
// change, and the list rebuilds its look-ups before it next answers. Copies are not watched;
// moves stay watched (a stored block moves only within its list).
class abrElementBlock : public abrBlock {
  public:
    // Elements.
    // Room for count more elements of width nodes each, taken before they are added.
    void Reserve(std::size_t count, std::size_t width) {
        ids_.reserve(ids_.size() + count);
        nodes_.reserve(nodes_.size() + count * width);
    }
    void AddElement(const abrElement& element);
    int ElementCount() const { return static_cast<int>(ids_.size()); }
    abrElementView ElementAt(int i) const;
    // The element at a 0-based position in range, known to have the id.
    abrElementView ElementAt(std::size_t i, int id) const {
        const std::size_t first = Start(i);
        return abrElementView(id, nodes_.data() + first, static_cast<int>(Start(i + 1) - first));
    }
    // The id at a 0-based position, -1 out of range.
    int ElementIdAt(int i) const;
    const std::vector<std::int32_t>& ElementIds() const { return ids_; }
    // Removes the first element with that id (the others keep their order); nothing when no
    // element has it.
    void RemoveElement(int id);
    // Empties parameters and elements.
    void Clear();
    // Empties the block as Clear does and hands over its node ids, which stay where they are.
    std::vector<std::int32_t> TakeNodes();

    // Parameters. Write access to a stored block's list counts as a change.
    abrParameterList& Parameters();
    const abrParameterList& Parameters() const { return abrBlock::Parameters(); }
    // TYPE and ELSET, or an empty text.
    void GetType(std::string& out) const;
    void GetElset(std::string& out) const;
    int GetElsetLength(std::string& out) const;
    // Parameter 158, -1 when absent.
    int ElementClass() const;
    void SetDescriptorCode(int value);
    void SetPropertyCode(int value);
    void SetElementClass(int value);
    void SetBeamProfileNumber(int value);
    void SetPropertyNumber(int value);
    void SetMaterialNumber(int value);

    // 1 + the position of the section for the block's ELSET (abrSectionList::FindByElset): 0
    // when none matches.
    int SectionNumber(const abrSectionList& sections) const;
    // 0 and a copy of that section in out; -1 (out untouched) when none matches.
    int GetSection(const abrSectionList& sections, abrSection& out) const;

    // Reports every later change to revisions; null stops the reports.
    void Watch(abrElementBlockRevisions* revisions) { watch_.revisions = revisions; }

  private:
    // The watching link: a copy is not watched, a move stays watched, an assignment keeps
    // the target's link and reports a change through it.
    struct WatchLink {
        WatchLink() = default;
        WatchLink(const WatchLink&) noexcept {}
        WatchLink(WatchLink&& other) noexcept : revisions(other.revisions) {}
        WatchLink& operator=(const WatchLink&) noexcept;
        WatchLink& operator=(WatchLink&&) noexcept;
        void ElementsChanged() const;
        void ParametersChanged() const;

        abrElementBlockRevisions* revisions = nullptr;
    };

    void AddIntParameter(int id, int value);
    // Where element i's nodes begin in the pool; Start (count) is the pool's end.
    std::size_t Start(std::size_t i) const {
        if (starts_.empty()) {
            return i * uniformCount_;
        }
        return i < starts_.size() ? starts_[i] : nodes_.size();
    }

    std::vector<std::int32_t> ids_;
    std::vector<std::int32_t> nodes_;
    // Empty while every element has uniformCount_ nodes; else element i's first node.
    std::vector<std::size_t> starts_;
    std::size_t uniformCount_ = 0;
    WatchLink watch_;
};

}  // namespace PelmorOrvia
