#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

class GroupManager;

// A cursor over the groups of a GroupManager, in the manager's order, as the deck writer walks
// them. It starts on the first group; Next stays past the last one. The manager is not owned and
// must outlive the cursor; the getters on a cursor that is Done fail an invariant.
//
//     for (GroupIterator it(groups); !it.Done(); it.Next()) { ... it.GetName() ... }
class GroupIterator {
  public:
    explicit GroupIterator(const GroupManager& manager) : manager(&manager) {}

    void Reset() { index = 0; }
    void Next();
    bool Done() const;

    int GetId() const;
    const std::string& GetName() const;
    const std::vector<int>& GetNodeLabels() const;
    const std::vector<int>& GetElementLabels() const;

  private:
    const GroupManager* manager;
    int index = 0;
};

}  // namespace PelmorOrvia
