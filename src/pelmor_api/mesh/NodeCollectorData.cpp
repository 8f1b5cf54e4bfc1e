/*
 * Keeps a collector's nodes as runs of ids and of system labels, and finds their coordinates in
 * one of three places: spans read in place, its own lists, or the manager. Every way of adding a
 * node ends in Append, which extends the runs and the count. The coordinate lists have to stay
 * parallel to the nodes, so a switch from one source to another first brings over the coordinates
 * of all nodes already held. Reads turn a node index into a run or span by bisection, trying the
 * last one found first.
 */
#include "pelmor_api/mesh/NodeCollectorData.h"

#include <algorithm>
#include <cstddef>

#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

NodeCollectorData::NodeCollectorData(NodeManager* manager, int defaultDisplacementCsys,
                                     int defaultReferenceCsys, const Attributes& attributes,
                                     bool cached)
    : attributes(attributes),
      cached(cached),
      manager(manager),
      defaultDisplacementCsys(defaultDisplacementCsys),
      defaultReferenceCsys(defaultReferenceCsys) {}

void NodeCollectorData::Reserve(int expected) {
    expectedCount = expected;
    if (expected <= 0) {
        return;
    }
    // A collector that reads in place needs no list of its own, and one that is not caching sizes
    // its list when it fetches.
    if (cached && lasting.empty()) {
        coordinates.reserve(3 * RoomAhead(expected));
    }
}

int NodeCollectorData::Append(int id, int displacementCsys, int referenceCsys) {
    // The first node sets both bounds outright, since their initial -1 would otherwise count as an
    // id.
    if (count == 0) {
        minId = id;
        maxId = id;
    } else {
        minId = std::min(minId, id);
        maxId = std::max(maxId, id);
    }
    // With a run starting at id 10, index 0, and three nodes held, id 13 continues the run,
    // whereas id 20 opens a new one at index 3. The sum is taken in long long so that ids near the
    // int limit cannot overflow.
    const bool follows = !idRuns.empty() &&
                         static_cast<long long>(id) == static_cast<long long>(idRuns.back().first) +
                                                           (count - idRuns.back().start);
    if (!follows) {
        idRuns.push_back({id, count});
    }
    // Labels are compared as given, so -1 and an explicit label equal to the default form separate
    // runs.
    if (csysRuns.empty() || csysRuns.back().referenceCsys != referenceCsys ||
        csysRuns.back().displacementCsys != displacementCsys) {
        csysRuns.push_back({count, referenceCsys, displacementCsys});
    }
    // The count goes up last because the run tests above use its old value as the index of the new
    // node.
    return count++;
}

int NodeCollectorData::AddNode(int id, int displacementCsys, int referenceCsys) {
    if (cached) {
        throw "Exception: invalid call to AddNode, coords required";
    }
    return Append(id, displacementCsys, referenceCsys);
}

// Expects the node to be appended already. As the third node is walked the list must hold 6
// values; if an earlier node was left out it holds fewer, and this node and all later ones are
// turned away.
void NodeCollectorData::KeepWalkedCoordinates(const double xyz[3]) {
    // Only a run from the first node on is kept: a node without them ends it.
    if (walkedCoordinates.size() + 3 == 3 * static_cast<std::size_t>(count)) {
        if (walkedCoordinates.capacity() == 0 && expectedCount > 0) {
            walkedCoordinates.reserve(3 * RoomAhead(expectedCount));
        }
        walkedCoordinates.insert(walkedCoordinates.end(), xyz, xyz + 3);
    }
}

void NodeCollectorData::ConvertWalkedCoordinates() {
    // Source and target are the same array, so a second call would convert values that are already
    // converted.
    UnitsConverter::Instance().ConvertArray(kLengthQuantity,
                                            static_cast<int>(walkedCoordinates.size()),
                                            walkedCoordinates.data(), walkedCoordinates.data());
}

void NodeCollectorData::CopyLastingCoordinates() {
    if (lasting.empty()) {
        return;
    }
    // Copying reads every span from its first node, so it cannot be done once any of them have
    // been let go.
    Pelmor::CheckInvariant(letGoBefore == 0, "lasting coordinates copied before they are let go");
    const auto total = static_cast<std::size_t>(count);
    std::vector<double> copied;
    // Leaves room for at least one more node, as the copy is often made just before one is added.
    copied.reserve(3 * std::max(total + 1, static_cast<std::size_t>(std::max(expectedCount, 0))));
    for (std::size_t span = 0; span < lasting.size(); ++span) {
        // A span ends where the next begins, and the last ends at the count. With spans starting
        // at 0 and 4 and six nodes, 12 values are copied from the first and 6 from the second.
        const int end = span + 1 < lasting.size() ? lasting[span + 1].start : count;
        const double* from = lasting[span].xyz;
        copied.insert(copied.end(), from,
                      from + 3 * static_cast<std::size_t>(end - lasting[span].start));
    }
    coordinates.swap(copied);
    // An empty span list is what sends GetCoordinates to the collector's own list from here on.
    lasting.clear();
    lastSpan = 0;
}

int NodeCollectorData::AddLastingNode(int id, const double* xyz, int displacementCsys,
                                      int referenceCsys) {
    // Reading in place can begin only on an empty collector, because the spans must cover all
    // nodes from index 0.
    const bool starts = count == 0 && coordinates.empty() && alternateCoordinates.empty();
    if (starts || !lasting.empty()) {
        if (starts) {
            cached = true;
        }
        // Compares addresses, not values: a span that began at index 0 and holds two nodes is
        // continued only by a pointer 6 doubles past its start.
        const bool follows =
            !lasting.empty() &&
            xyz == lasting.back().xyz + 3 * static_cast<std::size_t>(count - lasting.back().start);
        if (!follows) {
            lasting.push_back({xyz, count});
        }
        return Append(id, displacementCsys, referenceCsys);
    }
    // The collector already holds nodes kept another way, so this node's coordinates are copied
    // like any others.
    return AddNode(id, xyz[0], xyz[1], xyz[2], displacementCsys, referenceCsys);
}

int NodeCollectorData::AddNode(int id, double x, double y, double z, int displacementCsys,
                               int referenceCsys) {
    // Has to run before Append, since the last span's end is taken from the count and a node
    // counted too early would be read past it.
    CopyLastingCoordinates();
    if (!cached) {
        // The nodes held so far get their coordinates now, so that the list stays parallel to
        // the nodes.
        FetchCoordinates();
    }
    const int index = Append(id, displacementCsys, referenceCsys);
    coordinates.insert(coordinates.end(), {x, y, z});
    return index;
}

void NodeCollectorData::CacheCoordinates() {
    CopyLastingCoordinates();
    if (!cached) {
        FetchCoordinates();
    }
}

void NodeCollectorData::FetchCoordinates() {
    const std::size_t expected = expectedCount > 0 ? static_cast<std::size_t>(expectedCount) : 0;
    const auto total = static_cast<std::size_t>(count);
    std::vector<int> ids;
    ids.reserve(total);
    for (int n = 0; n < count; ++n) {
        ids.push_back(IdOf(n));
    }
    // Stays true only if each run's reference label, with -1 replaced by the default, is 0 or
    // less. One run labelled 3 makes it false for the whole request.
    bool absoluteReference = true;
    for (const CsysRun& run : csysRuns) {
        const int reference = run.referenceCsys == -1 ? defaultReferenceCsys : run.referenceCsys;
        absoluteReference = absoluteReference && reference <= 0;
    }
    std::vector<double> fetched;
    // Reserving for the expected count before resizing lets later nodes be added without moving
    // the list.
    fetched.reserve(3 * std::max(total, expected));
    fetched.resize(3 * total);
    manager->GetCoordinatesOf(ids.data(), ids.size(), absoluteReference, fetched.data());
    // The members change only after the manager has answered, so an exception from it leaves the
    // collector as it was.
    coordinates.swap(fetched);
    cached = true;
}

int NodeCollectorData::AddNode(int id, double x, double y, double z, double alternateX,
                               double alternateY, double alternateZ, int displacementCsys,
                               int referenceCsys) {
    CopyLastingCoordinates();
    // Every node of the collector needs alternate coordinates, or the list would no longer be
    // parallel to the nodes.
    if (count > 0 && alternateCoordinates.size() != 3 * static_cast<std::size_t>(count)) {
        throw Exception("Invalid usage of NodeCollectorData::AddNode using alternate coords");
    }
    // Nothing has to be fetched here: the collector is either empty or has alternate coordinates
    // for all its nodes, and then it was caching already.
    cached = true;
    const int index = Append(id, displacementCsys, referenceCsys);
    coordinates.insert(coordinates.end(), {x, y, z});
    alternateCoordinates.insert(alternateCoordinates.end(), {alternateX, alternateY, alternateZ});
    return index;
}

const double* NodeCollectorData::GetCoordinates(int nodeIndex, RefCSOption option) {
    CheckIndex(nodeIndex);
    const auto offset = 3 * static_cast<std::size_t>(nodeIndex);
    if (cached) {
        // The primary option is tried first, so it wins if the manager's two options are the same.
        if (option == manager->GetPrimaryOption()) {
            if (!lasting.empty()) {
                Pelmor::CheckInvariant(nodeIndex >= letGoBefore,
                                       "lasting coordinates read before they are let go");
                const LastingSpan& span = lasting[SpanOf(nodeIndex)];
                return span.xyz + 3 * static_cast<std::size_t>(nodeIndex - span.start);
            }
            if (offset + 3 <= coordinates.size()) {
                return coordinates.data() + offset;
            }
        }
        if (!alternateCoordinates.empty() && option == manager->GetAlternateOption() &&
            offset + 3 <= alternateCoordinates.size()) {
            return alternateCoordinates.data() + offset;
        }
        throw Exception("Cached coordinates cannot be retrieved in requested RefCSOption");
    }
    // The answer is written to the one scratch buffer, so a caller that needs two nodes at once
    // must copy the first.
    manager->GetCoordinatesAs(IdOf(nodeIndex), scratch, option);
    return scratch;
}

bool NodeCollectorData::GetCsys(int nodeIndex, int& displacementCsys, int& referenceCsys) const {
    const NodeEntry node = GetNode(nodeIndex);
    displacementCsys =
        node.displacementCsys == -1 ? defaultDisplacementCsys : node.displacementCsys;
    referenceCsys = node.referenceCsys == -1 ? defaultReferenceCsys : node.referenceCsys;
    // Compares the labels after replacement, so a node given the default label explicitly also
    // answers true.
    return displacementCsys == defaultDisplacementCsys && referenceCsys == defaultReferenceCsys;
}

void NodeCollectorData::GetDefaultCsys(int& displacementCsys, int& referenceCsys) const {
    displacementCsys = defaultDisplacementCsys;
    referenceCsys = defaultReferenceCsys;
}

bool NodeCollectorData::HasNode(int id) const {
    if (count == 0 || id < minId || id > maxId) {
        return false;
    }
    // Runs are ordered by node index, not by id, so they cannot be bisected for an id and are
    // tried in turn. A run of five nodes from id 10 holds offsets 0 to 4, that is ids 10 to 14.
    for (std::size_t run = 0; run < idRuns.size(); ++run) {
        const long long offset = static_cast<long long>(id) - idRuns[run].first;
        if (offset >= 0 && offset < IdRunEnd(run) - idRuns[run].start) {
            return true;
        }
    }
    return false;
}

// Needs an index already checked against the count. The first run starts at 0, so the bisection
// always lands past it and the step back is valid: for starts 0, 4 and 9, index 6 finds position 2
// and answers run 1.
std::size_t NodeCollectorData::IdRunOf(int nodeIndex) const {
    const std::size_t hint = lastIdRun;
    if (hint < idRuns.size() && nodeIndex >= idRuns[hint].start && nodeIndex < IdRunEnd(hint)) {
        return hint;
    }
    const auto it =
        std::upper_bound(idRuns.begin(), idRuns.end(), nodeIndex,
                         [](int wanted, const IdRun& run) { return wanted < run.start; });
    const auto run = static_cast<std::size_t>(it - idRuns.begin()) - 1;
    // Remembered even in this const method, so reading the next node of the same run skips the
    // bisection.
    lastIdRun = run;
    return run;
}

// Works like IdRunOf, on the spans of lasting coordinates, and is called only while there are
// some.
std::size_t NodeCollectorData::SpanOf(int nodeIndex) const {
    const auto end = [this](std::size_t span) {
        return span + 1 < lasting.size() ? lasting[span + 1].start : count;
    };
    const std::size_t hint = lastSpan;
    if (hint < lasting.size() && nodeIndex >= lasting[hint].start && nodeIndex < end(hint)) {
        return hint;
    }
    const auto it =
        std::upper_bound(lasting.begin(), lasting.end(), nodeIndex,
                         [](int wanted, const LastingSpan& span) { return wanted < span.start; });
    const auto span = static_cast<std::size_t>(it - lasting.begin()) - 1;
    lastSpan = span;
    return span;
}

int NodeCollectorData::IdOf(int nodeIndex) const {
    CheckIndex(nodeIndex);
    const IdRun& run = idRuns[IdRunOf(nodeIndex)];
    // In a run from id 100 that starts at index 4, index 6 gives id 102.
    return static_cast<int>(run.first + static_cast<long long>(nodeIndex - run.start));
}

NodeEntry NodeCollectorData::GetNode(int nodeIndex) const {
    NodeEntry node;
    // IdOf also checks the index, which guarantees below that a label run exists and that stepping
    // back from the bisection result stays inside the list.
    node.id = IdOf(nodeIndex);
    const auto it =
        std::upper_bound(csysRuns.begin(), csysRuns.end(), nodeIndex,
                         [](int wanted, const CsysRun& run) { return wanted < run.start; });
    const CsysRun& run = *(it - 1);
    node.referenceCsys = run.referenceCsys;
    node.displacementCsys = run.displacementCsys;
    return node;
}

std::vector<std::pair<const double*, int>> NodeCollectorData::LastingSpans() const {
    std::vector<std::pair<const double*, int>> spans;
    spans.reserve(lasting.size());
    for (std::size_t span = 0; span < lasting.size(); ++span) {
        // Gives end indices, not lengths: spans starting at 0 and 4 in a collector of six nodes
        // answer 4 and 6.
        spans.emplace_back(lasting[span].xyz,
                           span + 1 < lasting.size() ? lasting[span + 1].start : count);
    }
    return spans;
}

void NodeCollectorData::LetGoOfLastingBefore(int nodeIndex) {
    // The bound only moves forward, so a call with a lower index does not make released
    // coordinates readable again.
    letGoBefore = std::max(letGoBefore, nodeIndex);
}

void NodeCollectorData::CheckIndex(int nodeIndex) const {
    // An empty collector fails this for any index, so the run lookups behind it never meet an
    // empty list.
    Pelmor::CheckInvariant(nodeIndex >= 0 && nodeIndex < count, "node index inside the collector");
}

}  // namespace PelmorOrvia
