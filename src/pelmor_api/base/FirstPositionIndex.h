#pragma once

#include <cstddef>
#include <unordered_map>

namespace PelmorOrvia {

// The first position of every id in a sequence kept in the order entries were added, for the
// managers whose lookups by id must not scan that sequence once per call. The index is built on
// the first lookup and takes in entries appended since on the next one; the owner calls Clear
// whenever the sequence is reordered or shortened. The sequence is read through idAt(position);
// the ids of entries already indexed must not change.
class FirstPositionIndex {
  public:
    // The first position holding the id among the size entries; -1 when none holds it.
    template <class IdAt>
    int Find(int id, std::size_t size, IdAt idAt) const {
        if (indexed > size) {
            first.clear();
            indexed = 0;
        }
        if (indexed == 0) {
            first.reserve(size);
        }
        for (; indexed < size; ++indexed) {
            first.emplace(idAt(indexed), static_cast<int>(indexed));
        }
        const auto found = first.find(id);
        return found == first.end() ? -1 : found->second;
    }

    // Forgets every entry and frees the index.
    void Clear() {
        std::unordered_map<int, int>().swap(first);
        indexed = 0;
    }

  private:
    mutable std::unordered_map<int, int> first;
    mutable std::size_t indexed = 0;
};

}  // namespace PelmorOrvia
