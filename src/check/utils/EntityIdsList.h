#pragma once

#include <unordered_set>
#include <vector>

namespace PelmorOrvia {

// Ids in the order they were added, repeats kept, with an index beside the list so that Contains
// answers without walking it.
class EntityIdsList {
  public:
    EntityIdsList() = default;
    virtual ~EntityIdsList();

    void Add(int id);
    bool Contains(int id) const { return index.count(id) != 0; }
    const std::vector<int>& Ids() const { return ids; }
    int Size() const { return static_cast<int>(ids.size()); }

  private:
    std::vector<int> ids;
    std::unordered_set<int> index;
};

}  // namespace PelmorOrvia
