/*
 * Sets up the shared cursor of a handle, creating a sorter first when id order is wanted.
 */
#include "pelmor_api/mesh/ElementIterator.h"

#include "pelmor_api/mesh/ElemManager.h"

namespace PelmorOrvia {

ElementIterator::ElementIterator(ElemManager* manager, int collectorIndex, bool sorted) {
    if (sorted) {
        sorter = std::make_shared<ElementCollectorSorter>(manager, collectorIndex);
        // The cursor keeps a plain pointer to the sorter.
        cursor = std::make_shared<ElementIteratorColl>(*sorter);
    } else {
        cursor = std::make_shared<ElementIteratorColl>(manager, collectorIndex, 0);
    }
}

}  // namespace PelmorOrvia
