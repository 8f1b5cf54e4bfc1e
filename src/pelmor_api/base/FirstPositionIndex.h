#pragma once

#include <cstddef>
#include <unordered_map>

namespace PelmorOrvia {

// The first position of every id in a sequence kept in the order entries were added, for the
// managers whose lookups by id must not scan that sequence once per call. While the ids ascend
// nothing is built; from the first id out of order a hash index is built on the next lookup and
// takes in entries appended since on the one after; the owner calls Clear
// whenever the sequence is reordered or shortened. The sequence is read through idAt(position);
// the ids of entries already indexed must not change.
class FirstPositionIndex {
  public:
    // The first position holding the id among the size entries; -1 when none holds it.
    template <class IdAt>
    int Find(int id, std::size_t size, IdAt idAt) const {
        if (indexed > size || checked > size) {
            Clear();
        }
        // Ids that only ever grow (the usual deck and host) need no hash: they are found by
        // their distance from the first when no id is missing, by bisection otherwise.
        for (; ascending && checked < size; ++checked) {
            const int next = idAt(checked);
            if (checked > 0 && next <= lastId) {
                ascending = false;
                break;
            }
            firstId = checked == 0 ? next : firstId;
            lastId = next;
        }
        if (ascending) {
            return FindAscending(id, size, idAt);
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
    void Clear() const {
        std::unordered_map<int, int>().swap(first);
        indexed = 0;
        checked = 0;
        ascending = true;
        firstId = 0;
        lastId = 0;
    }

  private:
    // Every entry checked (checked == size): the first and last ids are known without a read.
    template <class IdAt>
    int FindAscending(int id, std::size_t size, IdAt idAt) const {
        if (size == 0) {
            return -1;
        }
        const long long low = firstId;
        const long long high = lastId;
        if (id < low || id > high) {
            return -1;
        }
        if (high - low + 1 == static_cast<long long>(size)) {
            return static_cast<int>(id - low);
        }
        std::size_t begin = 0;
        std::size_t end = size;
        while (begin < end) {
            const std::size_t middle = begin + (end - begin) / 2;
            if (idAt(middle) < id) {
                begin = middle + 1;
            } else {
                end = middle;
            }
        }
        return begin < size && idAt(begin) == id ? static_cast<int>(begin) : -1;
    }

    mutable std::unordered_map<int, int> first;
    mutable std::size_t indexed = 0;
    // How many leading entries were seen to ascend strictly, and the last of them.
    mutable std::size_t checked = 0;
    mutable bool ascending = true;
    mutable int firstId = 0;
    mutable int lastId = 0;
};

}  // namespace PelmorOrvia
