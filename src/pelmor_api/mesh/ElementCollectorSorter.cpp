/*
 * Builds the id order of one collector as pointers into its own id list, so a reader can recover
 * an element's index from a pointer. The order is either filtered from the manager's sorted
 * sequence or made by a local sort.
 */
#include "pelmor_api/mesh/ElementCollectorSorter.h"

#include <algorithm>

#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace PelmorOrvia {

namespace {

// Collectors up to this many elements sort their own ids; larger ones in a sorted manager read
// their order from the manager's sequence.
int OwnSortLimit(int managerElements) {
    // 2,000 elements give 20, raised to 30; 50,000 give 500; 1,000,000 give 10,000, lowered to
    // 1000.
    return std::clamp(managerElements / 100, 30, 1000);
}

}  // namespace

ElementCollectorSorter::ElementCollectorSorter(ElemManager* manager, int collectorIndex)
    : manager(manager), collector(&manager->GetCollector(collectorIndex)) {
    const std::vector<int>& own = collector->GetElementIds();
    const std::size_t count = own.size();
    ids.reserve(count);
    if (manager->IsSorted() && static_cast<int>(count) > OwnSortLimit(manager->NumElements())) {
        manager->Materialize();
        for (const ElementPosition& position : manager->sequence) {
            // Ends the walk once the collector's elements are found, sparing the rest of the
            // manager's sequence.
            if (ids.size() == count) {
                break;
            }
            if (position.collector == collectorIndex) {
                ids.push_back(&own[static_cast<std::size_t>(position.element)]);
            }
        }
        if (ids.size() < count) {
            throw Exception("ElementCollectorSorter inconsistent state");
        }
        return;
    }
    // The loop variable must be a reference: the address of a copy would not point into the
    // collector's list.
    for (const int& id : own) {
        ids.push_back(&id);
    }
    std::sort(ids.begin(), ids.end(), [](const int* a, const int* b) { return *a < *b; });
}

}  // namespace PelmorOrvia
