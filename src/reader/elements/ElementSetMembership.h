#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "reader/base/IdIndex.h"

namespace PelmorOrvia {

class abrElementSet;

// Element id -> the positions of the stored element sets that hold it, ascending, built in two
// walks of the sets: an id index to a slot per element and the number of sets holding it (so
// a count costs one look-up), and the slots' set positions side by side in one array. Answers
// what walking every set for the id would answer. Build again after any set changes.
class ElementSetMembership {
  public:
    void Build(const std::vector<abrElementSet>& sets);
    void Clear();
    // The number of sets that hold id.
    int Count(int id) const;
    // The position of the n-th (1-based) set holding id; -1 when fewer than n hold it.
    int NthSet(int id, int n) const;

  private:
    // The slot's range in positions_, empty for an id no set holds.
    std::pair<std::size_t, std::size_t> Range(int id) const;

    IdIndex slots_;
    std::vector<std::size_t> starts_;  // slot k's sets are positions_[starts_[k], starts_[k+1])
    std::vector<std::int32_t> positions_;
};

}  // namespace PelmorOrvia
