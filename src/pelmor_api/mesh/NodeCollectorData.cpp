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

void NodeCollectorData::Reserve(int count) {
    expectedCount = count;
    if (count <= 0) {
        return;
    }
    const std::size_t size = RoomAhead(count);
    nodes.reserve(size);
    if (cached && lastingCoordinates == nullptr) {
        coordinates.reserve(3 * size);
    }
}

int NodeCollectorData::Append(int id, int displacementCsys, int referenceCsys) {
    if (nodes.empty()) {
        minId = id;
        maxId = id;
    } else {
        minId = std::min(minId, id);
        maxId = std::max(maxId, id);
    }
    NodeEntry node;
    node.id = id;
    node.referenceCsys = referenceCsys;
    node.displacementCsys = displacementCsys;
    nodes.push_back(node);
    return static_cast<int>(nodes.size()) - 1;
}

int NodeCollectorData::AddNode(int id, int displacementCsys, int referenceCsys) {
    if (cached) {
        throw "Exception: invalid call to AddNode, coords required";
    }
    return Append(id, displacementCsys, referenceCsys);
}

void NodeCollectorData::KeepWalkedCoordinates(const double xyz[3]) {
    // Only a run from the first node on is kept: a node without them ends it.
    if (walkedCoordinates.size() + 3 == 3 * nodes.size()) {
        if (walkedCoordinates.capacity() == 0 && expectedCount > 0) {
            walkedCoordinates.reserve(3 * RoomAhead(expectedCount));
        }
        walkedCoordinates.insert(walkedCoordinates.end(), xyz, xyz + 3);
    }
}

void NodeCollectorData::ConvertWalkedCoordinates() {
    UnitsConverter::Instance().ConvertArray(kLengthQuantity,
                                            static_cast<int>(walkedCoordinates.size()),
                                            walkedCoordinates.data(), walkedCoordinates.data());
}

void NodeCollectorData::CopyLastingCoordinates() {
    if (lastingCoordinates == nullptr) {
        return;
    }
    const std::size_t count = nodes.size();
    coordinates.reserve(3 *
                        std::max(count + 1, static_cast<std::size_t>(std::max(expectedCount, 0))));
    coordinates.assign(lastingCoordinates, lastingCoordinates + 3 * count);
    lastingCoordinates = nullptr;
}

int NodeCollectorData::AddLastingNode(int id, const double* xyz, int displacementCsys,
                                      int referenceCsys) {
    const bool starts = nodes.empty() && coordinates.empty() && alternateCoordinates.empty();
    if (starts || (lastingCoordinates != nullptr && xyz == lastingCoordinates + 3 * nodes.size())) {
        if (starts) {
            lastingCoordinates = xyz;
            cached = true;
        }
        return Append(id, displacementCsys, referenceCsys);
    }
    return AddNode(id, xyz[0], xyz[1], xyz[2], displacementCsys, referenceCsys);
}

int NodeCollectorData::AddNode(int id, double x, double y, double z, int displacementCsys,
                               int referenceCsys) {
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
    std::vector<int> ids;
    ids.reserve(nodes.size());
    bool absoluteReference = true;
    for (const NodeEntry& node : nodes) {
        ids.push_back(node.id);
        const int reference = node.referenceCsys == -1 ? defaultReferenceCsys : node.referenceCsys;
        absoluteReference = absoluteReference && reference <= 0;
    }
    std::vector<double> fetched;
    fetched.reserve(3 * std::max(nodes.size(), expected));
    fetched.resize(3 * nodes.size());
    manager->GetCoordinatesOf(ids.data(), ids.size(), absoluteReference, fetched.data());
    coordinates.swap(fetched);
    cached = true;
}

int NodeCollectorData::AddNode(int id, double x, double y, double z, double alternateX,
                               double alternateY, double alternateZ, int displacementCsys,
                               int referenceCsys) {
    CopyLastingCoordinates();
    // Every node of the collector needs alternate coordinates, or the list would no longer be
    // parallel to the nodes.
    if (!nodes.empty() && alternateCoordinates.size() != 3 * nodes.size()) {
        throw Exception("Invalid usage of NodeCollectorData::AddNode using alternate coords");
    }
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
        if (option == manager->GetPrimaryOption()) {
            if (lastingCoordinates != nullptr) {
                return lastingCoordinates + offset;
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
    manager->GetCoordinatesAs(nodes[static_cast<std::size_t>(nodeIndex)].id, scratch, option);
    return scratch;
}

bool NodeCollectorData::GetCsys(int nodeIndex, int& displacementCsys, int& referenceCsys) const {
    const NodeEntry& node = GetNode(nodeIndex);
    displacementCsys =
        node.displacementCsys == -1 ? defaultDisplacementCsys : node.displacementCsys;
    referenceCsys = node.referenceCsys == -1 ? defaultReferenceCsys : node.referenceCsys;
    return displacementCsys == defaultDisplacementCsys && referenceCsys == defaultReferenceCsys;
}

void NodeCollectorData::GetDefaultCsys(int& displacementCsys, int& referenceCsys) const {
    displacementCsys = defaultDisplacementCsys;
    referenceCsys = defaultReferenceCsys;
}

bool NodeCollectorData::HasNode(int id) const {
    if (nodes.empty() || id < minId || id > maxId) {
        return false;
    }
    return std::any_of(nodes.begin(), nodes.end(),
                       [id](const NodeEntry& node) { return node.id == id; });
}

const NodeEntry& NodeCollectorData::GetNode(int nodeIndex) const {
    CheckIndex(nodeIndex);
    return nodes[static_cast<std::size_t>(nodeIndex)];
}

void NodeCollectorData::CheckIndex(int nodeIndex) const {
    Pelmor::CheckInvariant(nodeIndex >= 0 && static_cast<std::size_t>(nodeIndex) < nodes.size(),
                           "node index inside the collector");
}

}  // namespace PelmorOrvia
