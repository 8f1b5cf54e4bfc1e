#pragma once

#include <memory>

#include "pelmor_api/mesh/ElementCollectorSorter.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"

namespace PelmorOrvia {

class ElemManager;

// The handle the element writers and queries hold on the elements of one collector: in id order
// (over its own ElementCollectorSorter) or in collector order. Copies share one cursor and so
// one position.
class ElementIterator {
  public:
    // The element queries pass ElemManager::IsSorted() as the flag, so that they walk a
    // collector in id order exactly when the model's elements are sorted.
    ElementIterator(ElemManager* manager, int collectorIndex, bool sorted);

    ElementIteratorColl* operator->() const { return cursor.get(); }
    ElementIteratorColl& operator*() const { return *cursor; }

  private:
    std::shared_ptr<ElementCollectorSorter> sorter;
    std::shared_ptr<ElementIteratorColl> cursor;
};

}  // namespace PelmorOrvia
