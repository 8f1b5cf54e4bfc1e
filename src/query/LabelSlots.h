#pragma once

#include <utility>
#include <vector>

namespace PelmorOrvia {

// The positions of element labels in a caller's list, found by binary search. A label listed
// more than once answers its first position; a label not listed answers -1.
class LabelSlots {
  public:
    LabelSlots() = default;
    LabelSlots(const int* labels, int count);

    int Find(int label) const;

  private:
    // (label, position), ascending.
    std::vector<std::pair<int, int>> byLabel;
};

}  // namespace PelmorOrvia
