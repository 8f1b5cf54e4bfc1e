#pragma once

#include <unordered_set>
#include <vector>

namespace PelmorOrvia {

// Ids in the order they were added, repeats kept, with an index beside the list so that Contains
// answers without walking it. The index is a bit per id for ids from 0 up to a bound that grows
// with the list (64 bits per id held, and 65,536 more), so node ids of a mesh cost a few bytes
// each and are answered from memory that stays in cache; ids beyond the bound, and negative ids,
// go to a hash set.
class EntityIdsList {
  public:
    EntityIdsList() = default;
    virtual ~EntityIdsList();

    void Add(int id);
    bool Contains(int id) const;
    const std::vector<int>& Ids() const { return ids; }
    int Size() const { return static_cast<int>(ids.size()); }

  private:
    std::vector<int> ids;
    std::vector<bool> bits;
    std::unordered_set<int> others;
};

}  // namespace PelmorOrvia
