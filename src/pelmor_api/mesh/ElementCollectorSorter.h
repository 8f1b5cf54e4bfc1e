#pragma once

#include <cstddef>
#include <vector>

namespace PelmorOrvia {

class ElemManager;
class ElementCollectorData;

// The elements of one collector in ascending id order (equal ids in no defined order), as
// pointers to the collector's ids. In a sorted manager a collector with more than t elements,
// t = (elements of the manager) / 100 held to 30 .. 1000, takes its order from the manager's
// sorted sequence; otherwise the collector's own ids are sorted. A sorted sequence that holds
// fewer entries of the collector than the collector has elements throws "ElementCollectorSorter
// inconsistent state". Like every cursor it is invalidated by a load, addition or sort.
class ElementCollectorSorter {
  public:
    // The collector index must lie inside the manager (an invariant failure otherwise).
    ElementCollectorSorter(ElemManager* manager, int collectorIndex);

    ElemManager* GetManager() const { return manager; }
    ElementCollectorData* GetCollector() const { return collector; }
    std::size_t Size() const { return ids.size(); }
    // The id of the element at that place of the order, inside the collector's id list.
    const int* At(std::size_t place) const { return ids[place]; }

  private:
    ElemManager* manager;
    ElementCollectorData* collector;
    std::vector<const int*> ids;
};

}  // namespace PelmorOrvia
