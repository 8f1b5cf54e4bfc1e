/*
 * Walks all elements of a manager by a single position in its sequence, whose entries pair a
 * collector index with an element index. The accessors turn the position into those two indices
 * and then ask the manager or the collector for the answer, so nothing about the element is cached
 * here. Only the three accessors that index the sequence call Materialize, and the others reach it
 * through them.
 */
#include "pelmor_api/mesh/GlobalElementIterator.h"

#include <algorithm>

#include "pelmor_api/mesh/ElemManager.h"

namespace PelmorOrvia {

GlobalElementIterator::GlobalElementIterator(ElemManager* manager, int position)
    : manager(manager), position(position) {}

// Stops at the element count, so extra calls on a done cursor change nothing.
void GlobalElementIterator::Next() {
    if (!Done()) {
        ++position;
    }
}

bool GlobalElementIterator::Done() const {
    // Compared with the manager's current count, so an empty manager gives a cursor that is done
    // from the start.
    return position >= manager->NumElements();
}

int GlobalElementIterator::GetId() const {
    // Has to come before the sequence is indexed; the same holds in the two index accessors below.
    manager->Materialize();
    return manager->IdOf(manager->sequence[static_cast<std::size_t>(position)]);
}

int GlobalElementIterator::GetCollectorIndex() const {
    manager->Materialize();
    return manager->sequence[static_cast<std::size_t>(position)].collector;
}

int GlobalElementIterator::GetElementIndex() const {
    manager->Materialize();
    return manager->sequence[static_cast<std::size_t>(position)].element;
}

const std::string& GlobalElementIterator::GetCollectorName() const {
    return manager->GetCollector(GetCollectorIndex()).name;
}

const std::string& GlobalElementIterator::GetElementType() const {
    return manager->GetCollector(GetCollectorIndex()).elementType;
}

const std::string& GlobalElementIterator::GetCollectorSubtype() const {
    return manager->GetCollector(GetCollectorIndex()).descriptor;
}

int GlobalElementIterator::NumNodes() const {
    return manager->GetCollector(GetCollectorIndex()).NumSlots();
}

void GlobalElementIterator::GetNodeIds(std::vector<int>& ids) const {
    // Sized first because the buffer overload writes NumNodes() values without checking the room.
    ids.resize(static_cast<std::size_t>(NumNodes()));
    GetNodeIds(ids.data());
}

std::vector<int> GlobalElementIterator::GetNodeIds() const {
    std::vector<int> ids;
    GetNodeIds(ids);
    return ids;
}

void GlobalElementIterator::GetNodeIds(int* buffer) const {
    ElementCollectorData& collector = manager->GetCollector(GetCollectorIndex());
    const int* nodes = collector.GetNodeIds(GetElementIndex());
    // Copies every slot of the collector, not just the used ones, so the caller gets the same
    // length for each element of a collector.
    std::copy(nodes, nodes + collector.NumSlots(), buffer);
}

bool GlobalElementIterator::HasThicknesses(int kind) const {
    return manager->GetCollector(GetCollectorIndex()).HasThicknesses(kind);
}

int GlobalElementIterator::GetThicknesses(int kind, std::vector<int>& nodes,
                                          std::vector<double>& values) const {
    return manager->GetCollector(GetCollectorIndex())
        .GetThicknesses(kind, GetElementIndex(), nodes, values);
}

int GlobalElementIterator::GetOrientationCsysId(int method) const {
    // This manager call takes the element's id, whereas GetElementConstraint passes its index
    // within the collector.
    return manager->GetOrientationCsysId(method, GetCollectorIndex(), GetId());
}

MatingConstraint GlobalElementIterator::GetElementConstraint() const {
    return manager->GetElementConstraint(GetCollectorIndex(), GetElementIndex());
}

AttAccessNthOrvia<ElemManager>::EntryAccess& GlobalElementIterator::Access() const {
    // Chosen by collector index alone, so elements of the same collector read through the same
    // entry.
    return manager->AccessAt(GetCollectorIndex());
}

}  // namespace PelmorOrvia
