#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace PelmorOrvia {

// Sorting, renumbering and finding for managers that hold their entries by value in id order.
// An entry type is adapted by two callables, idOf(const Entry&) -> int and
// setId(Entry&, int). A manager keeps a `sorted` flag, clears it whenever it appends, and:
//
//     void MaterialManager::Sort() {
//         SortByIdRenumbering(materials, IdOf, SetId);
//         sorted = true;
//     }
//     int MaterialManager::IndexOf(int id) const {
//         return IndexOfId(materials, sorted, id, IdOf);
//     }

// Sorts the entries by id, keeping entries of equal id in their order, then gives every repeat of
// an id after the first a new id above the largest one, in order, so the ids end unique and
// sorted. Answers whether any entry was renumbered.
template <class Entries, class IdOf, class SetId>
bool SortByIdRenumbering(Entries& entries, IdOf idOf, SetId setId) {
    const auto byId = [&idOf](const auto& a, const auto& b) { return idOf(a) < idOf(b); };
    std::stable_sort(entries.begin(), entries.end(), byId);
    if (entries.empty()) {
        return false;
    }
    int largest = idOf(entries.back());
    bool renumbered = false;
    int runId = idOf(entries.front());
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (idOf(entries[i]) == runId) {
            setId(entries[i], ++largest);
            renumbered = true;
        } else {
            runId = idOf(entries[i]);
        }
    }
    if (renumbered) {
        std::stable_sort(entries.begin(), entries.end(), byId);
    }
    return renumbered;
}

// The index of the first entry with that id: a binary search when the entries are sorted, else a
// scan in order; -1 when none has it.
template <class Entries, class IdOf>
int IndexOfId(const Entries& entries, bool sorted, int id, IdOf idOf) {
    if (sorted) {
        const auto at = std::lower_bound(
            entries.begin(), entries.end(), id,
            [&idOf](const auto& entry, int wanted) { return idOf(entry) < wanted; });
        return at != entries.end() && idOf(*at) == id ? static_cast<int>(at - entries.begin()) : -1;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (idOf(entries[i]) == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The index of the first entry of each key (an id, a name), for entries that are appended one
// after the other and found while unsorted: the entries appended since the last look are keyed on
// the next look, so a find costs the same however many entries there are. Whoever reorders or
// renumbers the entries (a sort) or removes some calls Reset.
template <class Key>
class FirstIndexOf {
  public:
    template <class Entries, class KeyOf>
    int Find(const Entries& entries, const Key& key, KeyOf keyOf) const {
        for (; keyed < entries.size(); ++keyed) {
            first.emplace(keyOf(entries[keyed]), static_cast<int>(keyed));
        }
        const auto at = first.find(key);
        return at == first.end() ? -1 : at->second;
    }
    void Reset() {
        first.clear();
        keyed = 0;
    }

  private:
    mutable std::unordered_map<Key, int> first;
    mutable std::size_t keyed = 0;
};
using FirstIndexOfId = FirstIndexOf<int>;

}  // namespace PelmorOrvia
