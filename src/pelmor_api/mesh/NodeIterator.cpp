/*
 * Walks the manager's sequence by one integer position, over the whole order or over the entries
 * of a single collector. Seek holds the one filter, and Rewind and Next move the position through
 * it. The getters look up the sequence entry at that position and ask its collector for the node,
 * after an invariant check that the end has not been reached. The iterator stores no node data, so
 * what it returns follows the manager's current sequence.
 */
#include "pelmor_api/mesh/NodeIterator.h"

#include <algorithm>
#include <cstddef>

#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/mesh/NodeManager.h"

namespace PelmorOrvia {

NodeIterator::NodeIterator(NodeManager* manager, int collectorIndex, int start)
    : manager(manager), collectorIndex(collectorIndex) {
    // The position must stand on the collector's first node before start is added: first node at 4
    // and start 3 in a sequence of 10 give 7, while first node at 8 and start 5 are capped at 10,
    // the end.
    Rewind();
    const int size = static_cast<int>(manager->sequence.size());
    if (start > 0 && start < size) {
        position = std::min(position + start, size);
    }
}

NodeIterator::NodeIterator(NodeManager* manager, int position)
    : manager(manager), collectorIndex(-1), position(position) {}

int NodeIterator::Seek(int from) const {
    const int size = static_cast<int>(manager->sequence.size());
    // With -1 no entry is filtered out, so the position asked for is the answer, capped at the
    // end.
    if (collectorIndex == -1) {
        return std::min(from, size);
    }
    int at = from;
    while (at < size &&
           manager->sequence[static_cast<std::size_t>(at)].collector != collectorIndex) {
        ++at;
    }
    return std::min(at, size);
}

void NodeIterator::Rewind() {
    position = Seek(0);
}

void NodeIterator::Next() {
    // Without this test a position at the end would be pushed through Seek again for nothing.
    if (!Done()) {
        position = Seek(position + 1);
    }
}

bool NodeIterator::Done() const {
    return position >= static_cast<int>(manager->sequence.size());
}

int NodeIterator::GetId() const {
    Pelmor::CheckInvariant(!Done(), "node iterator not at the end");
    const NodePosition& entry = manager->sequence[static_cast<std::size_t>(position)];
    return manager->GetCollector(entry.collector).GetNode(entry.node).id;
}

void NodeIterator::GetCoordinates(double coordinates[3]) const {
    Pelmor::CheckInvariant(!Done(), "node iterator not at the end");
    const NodePosition& entry = manager->sequence[static_cast<std::size_t>(position)];
    const double* given = manager->GetCollector(entry.collector)
                              .GetCoordinates(entry.node, manager->GetPrimaryOption());
    // The three values are copied out, so the caller's array does not depend on the collector's
    // storage.
    std::copy(given, given + 3, coordinates);
}

bool NodeIterator::HoldsCoordinates() const {
    Pelmor::CheckInvariant(!Done(), "node iterator not at the end");
    const NodePosition& entry = manager->sequence[static_cast<std::size_t>(position)];
    return manager->GetCollector(entry.collector).IsCached();
}

int NodeIterator::GetReferenceCsysId() const {
    Pelmor::CheckInvariant(!Done(), "node iterator not at the end");
    const NodePosition& entry = manager->sequence[static_cast<std::size_t>(position)];
    // GetCsys fills both labels in one call, displacement first; the one not asked for is dropped.
    int displacement = 0;
    int reference = 0;
    manager->GetCollector(entry.collector).GetCsys(entry.node, displacement, reference);
    return reference;
}

int NodeIterator::GetDisplacementCsysId() const {
    Pelmor::CheckInvariant(!Done(), "node iterator not at the end");
    const NodePosition& entry = manager->sequence[static_cast<std::size_t>(position)];
    int displacement = 0;
    int reference = 0;
    manager->GetCollector(entry.collector).GetCsys(entry.node, displacement, reference);
    return displacement;
}

}  // namespace PelmorOrvia
