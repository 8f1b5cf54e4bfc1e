#pragma once

#include <cstdint>
#include <vector>

namespace PelmorOrvia {

// A fixed set of ids asked "is this one of them?" once for every entity a load walks over.
// Built once from a list (any order, repeats allowed). Where the ids lie close together, which is
// the usual case for element and node labels, it is a bitmap over their range and each question
// costs one memory access; where their range is far wider than their count it falls back to a
// sorted copy searched by halves, so the memory stays near that of the list.
//
//     const IdSet wanted(subsetIds);
//     if (wanted.Contains(record.id)) { ... }
class IdSet {
  public:
    IdSet() = default;
    explicit IdSet(const std::vector<int>& ids);

    bool Contains(int id) const;
    bool Empty() const { return bits.empty() && sorted.empty(); }

    // Sorts the ids ascending and removes repeats; in one pass over a bitmap where the ids lie
    // close together, by a comparison sort otherwise.
    static void SortWithoutRepeats(std::vector<int>& ids);

  private:
    // The smallest id; bit (id - first) of the bitmap stands for id.
    std::int64_t first = 0;
    std::uint64_t range = 0;
    std::vector<std::uint64_t> bits;
    // Used only when the bitmap would be too wide: ascending without repeats.
    std::vector<int> sorted;
};

}  // namespace PelmorOrvia
