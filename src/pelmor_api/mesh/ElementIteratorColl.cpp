/*
 * Walks the elements of one collector with a pointer into its id list, and forwards reads of the
 * current element to the collector or the manager. Without a sorter the pointer advances through
 * the list; with one, sorterPosition advances and the pointer is looked up from it. Collector
 * reads use the element index derived from the pointer, while manager reads use the element id,
 * mostly with the collector index. Reads about an element need a cursor that is not Done().
 */
#include "pelmor_api/mesh/ElementIteratorColl.h"

#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementCollectorSorter.h"

namespace PelmorOrvia {

// A cursor made this way has no collector: Done() is true at once, Rewind() and Next() do nothing,
// and the collector reads must not be called.
ElementIteratorColl::ElementIteratorColl(ElemManager* manager) : manager(manager) {}

ElementIteratorColl::ElementIteratorColl(ElemManager* manager, int collectorIndex, int start)
    : manager(manager), collector(&manager->GetCollector(collectorIndex)) {
    // A start outside the collector falls back to the first element, not to the end: with 5
    // elements, 5 and -1 both give 0. Rewind() returns to element 0, not to start.
    const int first = start > 0 && start < collector->NumElements() ? start : 0;
    current = collector->GetElementIds().data() + first;
}

ElementIteratorColl::ElementIteratorColl(ElemManager* manager, const ElementPosition& position)
    : manager(manager), collector(&manager->GetCollector(position.collector)) {
    // The position is taken unchecked, so it has to name an existing element of that collector.
    current = collector->GetElementIds().data() + position.element;
}

// Keeps the sorter's address, so the sorter must outlive the cursor.
ElementIteratorColl::ElementIteratorColl(const ElementCollectorSorter& sorter)
    : manager(sorter.GetManager()), collector(sorter.GetCollector()), sorter(&sorter) {
    Rewind();
}

const int* ElementIteratorColl::End() const {
    const std::vector<int>& ids = collector->GetElementIds();
    return ids.data() + ids.size();
}

void ElementIteratorColl::Rewind() {
    if (collector == nullptr) {
        return;
    }
    if (sorter != nullptr) {
        sorterPosition = 0;
        // An empty order puts the pointer at End(), the same place Next() leaves it after the last
        // element.
        current = sorter->Size() > 0 ? sorter->At(0) : End();
        return;
    }
    current = collector->GetElementIds().data();
}

void ElementIteratorColl::Next() {
    if (Done()) {
        return;
    }
    if (sorter != nullptr) {
        ++sorterPosition;
        current = sorterPosition < sorter->Size() ? sorter->At(sorterPosition) : End();
        return;
    }
    ++current;
}

bool ElementIteratorColl::Done() const {
    if (collector == nullptr) {
        return true;
    }
    // In id order the place decides, because the last element visited can lie anywhere in the
    // collector's list.
    return sorter != nullptr ? sorterPosition >= sorter->Size() : current == End();
}

int ElementIteratorColl::GetElementIndex() const {
    // Holds in both orders, since the sorter's pointers also point into this list: for ids {30,
    // 10, 20} the first in id order is 10, with index 1.
    return static_cast<int>(current - collector->GetElementIds().data());
}

int ElementIteratorColl::GetCollectorIndex() const {
    return collector->GetIndex();
}

std::string ElementIteratorColl::GetCollectorName() const {
    return collector->GetDisplayName();
}

const std::string& ElementIteratorColl::GetElementType() const {
    return collector->elementType;
}

const std::string& ElementIteratorColl::GetCollectorSubtype() const {
    return collector->descriptor;
}

int ElementIteratorColl::NumNodes() const {
    // Counts slots, not nodes in use: an element with 4 nodes in a collector of 8 slots answers 8.
    return collector->NumSlots();
}

void ElementIteratorColl::GetNodeIds(std::vector<int>& ids) const {
    const int* nodes = collector->GetNodeIds(GetElementIndex());
    // Copies the slots with their unused zeros, so the result has NumNodes() entries and stays
    // valid when a later read replaces the collector's fetched list.
    ids.assign(nodes, nodes + collector->NumSlots());
}

std::vector<int> ElementIteratorColl::GetNodeIds() const {
    std::vector<int> ids;
    GetNodeIds(ids);
    return ids;
}

bool ElementIteratorColl::HasThicknesses(int kind) const {
    return collector->HasThicknesses(kind);
}

int ElementIteratorColl::GetThicknesses(int kind, std::vector<int>& nodes,
                                        std::vector<double>& values) const {
    // Kinds 2, 3 and 4 append to the vectors, so a caller reusing them for several elements has to
    // empty them between calls.
    return collector->GetThicknesses(kind, GetElementIndex(), nodes, values);
}

bool ElementIteratorColl::IsThicknessUniform(int kind) const {
    return collector->IsConstantThickness(kind);
}

Attributes& ElementIteratorColl::GetCollectorAttributes() const {
    return collector->attributes;
}

std::string ElementIteratorColl::GetCollectorType() const {
    return manager->GetCollectorType(GetCollectorIndex());
}

int ElementIteratorColl::NumElements() const {
    return collector->NumElements();
}

bool ElementIteratorColl::HasAssociatedData() const {
    return manager->HasAssociatedData(GetId());
}

int ElementIteratorColl::GetMov(const std::string& name) const {
    // The manager is given the element's id, not its index in the collector; the orientation reads
    // below do the same.
    return manager->GetMovAt(name, GetCollectorIndex(), GetId());
}

int ElementIteratorColl::GetOrientationCsysId(int method) const {
    return manager->GetOrientationCsysId(method, GetCollectorIndex(), GetId());
}

bool ElementIteratorColl::HasOrientationAngle(int method) const {
    return manager->HasOrientationAngle(method, GetCollectorIndex(), GetId());
}

bool ElementIteratorColl::HasOrientationCsys(int method) const {
    return manager->HasOrientationCsys(method, GetCollectorIndex(), GetId());
}

int ElementIteratorColl::GetLayupCsysId() const {
    return manager->GetLayupCsysId(GetId());
}

SectionRefValue ElementIteratorColl::GetSec(const SectionRefValue& section,
                                            const SectionOrientationValue& orientation,
                                            const SectionOffsetValue& offset) const {
    return manager->GetSec(GetCollectorIndex(), GetId(), section, orientation, offset);
}

AttAccessNthOrvia<ElemManager>::EntryAccess& ElementIteratorColl::Access() const {
    // Answers for the whole collector, so the result does not depend on which element is current.
    return manager->AccessAt(GetCollectorIndex());
}

}  // namespace PelmorOrvia
