/*
 * Stores one collector's elements as parallel lists, ids in elementIds and slotCount node slots
 * per element, and answers reads by element index. GetNodeIds looks for a node list first in the
 * caller's memory (lastingNodes), then in nodeIds, and otherwise asks the host, in bulk during an
 * ordered walk or for a single element. Adding elements can switch a collector from host or
 * lasting lists to its own. slotCount is the stride of these lists, so they are copied, spread or
 * dropped before it changes. Thickness reads combine an element's nodes with a map built from the
 * host's collector.
 */
#include "pelmor_api/mesh/ElementCollectorData.h"

#include <algorithm>

#include "caeapi/IElementCollector.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/mesh/ElementCollectorOwner.h"
#include "pelmor_api/mesh/MeshContainerData.h"
#include "pelmor_api/mesh/ThicknessMap.h"

namespace PelmorOrvia {

namespace {

// Slots up to the last non-zero one.
int UsedSlots(const int* nodes, int slots) {
    // Only trailing zeros are cut, so a zero between nodes still counts: {5, 7, 0, 9, 0, 0} gives
    // 4.
    while (slots > 0 && nodes[slots - 1] == 0) {
        --slots;
    }
    return slots;
}

}  // namespace

ElementCollectorData::ElementCollectorData(ElementCollectorOwner* manager, const Uid& uid,
                                           int index, MeshContainerData* container, bool keepsNodes,
                                           bool enabled)
    : uid(uid),
      index(index),
      enabled(enabled),
      keepsNodes(keepsNodes),
      manager(manager),
      container(container) {}

ElementCollectorData::~ElementCollectorData() = default;

Attributes& ElementCollectorData::GetContainerAttributes() {
    if (container == nullptr) {
        // The caller gets a writable reference, so entries left through an earlier call are
        // removed first.
        noContainerAttributes.Clear();
        return noContainerAttributes;
    }
    return container->GetAttributes();
}

void ElementCollectorData::Reserve(int count) {
    // Stored before the early return because CopyLastingNodes and AddElement size their node room
    // from it later.
    expectedCount = count;
    if (count <= 0) {
        return;
    }
    elementIds.reserve(RoomAhead(count));
    if (keepsNodes && lastingNodes == nullptr) {
        nodeIds.reserve(RoomAhead(count) * slotCount);
    }
}

void ElementCollectorData::SetSlotCount(int n) {
    // Lists read ahead lie slotCount apart and would be misread with another stride.
    DropReadAhead();
    if (keepsNodes && n < slotCount) {
        return;
    }
    if (keepsNodes && n > slotCount) {
        // Must run while slotCount still holds the old width, which is the stride of the caller's
        // lists.
        CopyLastingNodes();
        // Move each list to its wider place, last element first, so that no list is overwritten
        // before it has moved.
        const std::size_t old = slotCount;
        const std::size_t wide = n;
        const std::size_t count = elementIds.size();
        nodeIds.resize(count * wide, 0);
        // Going from 2 to 3 slots, {1, 2, 3, 4} is resized to {1, 2, 3, 4, 0, 0}; element 1 moves
        // to places 3 and 4, then place 2 is zeroed, giving {1, 2, 0, 3, 4, 0}.
        for (std::size_t e = count; e-- > 0;) {
            for (std::size_t s = old; s-- > 0;) {
                nodeIds[e * wide + s] = nodeIds[e * old + s];
            }
            std::fill(nodeIds.begin() + e * wide + old, nodeIds.begin() + (e + 1) * wide, 0);
        }
    }
    slotCount = n;
}

void ElementCollectorData::FetchNodes(int elementId, int* buffer) {
    // The manager's answer is not looked at, so slots it leaves unwritten, or all of them without
    // a manager, read as unused. The buffer needs room for slotCount ids.
    std::fill(buffer, buffer + slotCount, 0);
    if (manager != nullptr && slotCount > 0) {
        manager->GetElementNodes(elementId, buffer, slotCount);
    }
}

void ElementCollectorData::CopyLastingNodes() {
    if (lastingNodes == nullptr) {
        return;
    }
    const std::size_t count = elementIds.size();
    // The count + 1 leaves room for the element whose arrival usually causes this copy, even when
    // no count was expected.
    nodeIds.reserve(std::max(count + 1, RoomAhead(expectedCount)) *
                    static_cast<std::size_t>(slotCount));
    nodeIds.assign(lastingNodes, lastingNodes + count * static_cast<std::size_t>(slotCount));
    lastingNodes = nullptr;
}

int ElementCollectorData::AddLastingElement(int id, const int* first, const int* last) {
    const auto length = last - first;
    // Lists read in place have no padding, so a list shorter than slotCount cannot join the run.
    // The slot count has to be set before the first element for a run to start.
    if (first != nullptr && length > 0 && length == slotCount) {
        const bool starts = elementIds.empty() && nodeIds.empty();
        // With 4 slots and 3 elements held, the next list continues the run only if it begins at
        // lastingNodes + 12.
        if (starts ||
            (lastingNodes != nullptr &&
             first == lastingNodes + elementIds.size() * static_cast<std::size_t>(slotCount))) {
            if (starts) {
                lastingNodes = first;
                // Marks the lists as kept, so that a later wider slot count copies and spreads
                // them instead of just changing the number.
                keepsNodes = true;
            }
            elementIds.push_back(id);
            return static_cast<int>(elementIds.size()) - 1;
        }
    }
    return AddElement(id, first, last);
}

int ElementCollectorData::AddElement(int id, const int* first, const int* last) {
    DropReadAhead();
    CopyLastingNodes();
    if (first != nullptr && last != nullptr && last > first) {
        const int length = static_cast<int>(last - first);
        // Widening comes before the append, so the new list goes in at the final stride and the
        // padding count below cannot be negative.
        if (length > slotCount) {
            SetSlotCount(length);
        }
        if (!keepsNodes) {
            if (!elementIds.empty()) {
                // Keep the node lists parallel to the ids: the earlier elements' lists come
                // from the host.
                nodeIds.assign(elementIds.size() * slotCount, 0);
                for (std::size_t e = 0; e < elementIds.size(); ++e) {
                    FetchNodes(elementIds[e], nodeIds.data() + e * slotCount);
                }
            } else if (expectedCount > 0) {
                nodeIds.reserve(RoomAhead(expectedCount) * slotCount);
            }
        }
        keepsNodes = true;
        nodeIds.insert(nodeIds.end(), first, last);
        // Pads to the full stride: 4 nodes in a collector of 8 slots add 4 zeros, so element e
        // still starts at e * slotCount.
        nodeIds.insert(nodeIds.end(), static_cast<std::size_t>(slotCount - length), 0);
    }
    elementIds.push_back(id);
    return static_cast<int>(elementIds.size()) - 1;
}

const int* ElementCollectorData::GetNodeIds(int elementIndex, int* count) {
    const int* nodes = nullptr;
    if (lastingNodes != nullptr) {
        nodes = lastingNodes + static_cast<std::size_t>(elementIndex) * slotCount;
    } else if (keepsNodes) {
        nodes = nodeIds.data() + static_cast<std::size_t>(elementIndex) * slotCount;
    } else {
        nodes = ReadAheadNodes(elementIndex);
        // Without a list read ahead the single fetch goes into scratch, which the next such fetch
        // overwrites.
        if (nodes == nullptr) {
            scratch.resize(slotCount);
            FetchNodes(elementIds[elementIndex], scratch.data());
            nodes = scratch.data();
        }
    }
    if (count != nullptr) {
        *count = UsedSlots(nodes, slotCount);
    }
    return nodes;
}

const int* ElementCollectorData::ReadAheadNodes(int elementIndex) {
    const std::size_t slots = static_cast<std::size_t>(std::max(slotCount, 0));
    // Element 0 counts as in order whatever was read before, so a second walk over the collector
    // can read ahead again.
    const bool inOrder = elementIndex == 0 || elementIndex == lastRead + 1;
    lastRead = elementIndex;
    if (elementIndex < aheadFirst || elementIndex >= aheadFirst + aheadCount) {
        if (!inOrder || manager == nullptr || slots == 0 || elementIndex < aheadRefusedBelow) {
            return nullptr;
        }
        // For 5000 elements an ordered walk asks for 2048 at element 0, 2048 at element 2048 and
        // the remaining 904 at element 4096.
        const int count = std::min(kReadAhead, NumElements() - elementIndex);
        aheadIds.resize(static_cast<std::size_t>(count));
        aheadNodes.resize(static_cast<std::size_t>(count) * slots);
        const int read = manager->GetElementNodesInBulk(index, elementIndex, count, aheadIds.data(),
                                                        slotCount, aheadNodes.data());
        int matched = 0;
        // Stops at the first id that differs, since host positions after it may no longer line up
        // with this collector's. An answer of -1 leaves matched at 0.
        while (matched < std::min(read, count) &&
               aheadIds[static_cast<std::size_t>(matched)] ==
                   elementIds[static_cast<std::size_t>(elementIndex + matched)]) {
            ++matched;
        }
        aheadFirst = elementIndex;
        aheadCount = matched;
        if (matched == 0) {
            // The host gives these elements one by one; when it holds others at their places
            // (the collector took only some of them), it is not asked in bulk again.
            aheadRefusedBelow = read > 0 ? NumElements() : elementIndex + count;
            DropReadAhead();
            return nullptr;
        }
    }
    // Places in aheadNodes count from aheadFirst: with the window at 2048 and 4 slots, element
    // 2050 starts at place 8.
    const std::size_t at = static_cast<std::size_t>(elementIndex - aheadFirst) * slots;
    if (elementIndex + 1 < NumElements()) {
        return aheadNodes.data() + at;
    }
    // The collector's last element: its list outlives the ones read ahead.
    scratch.assign(aheadNodes.begin() + static_cast<std::ptrdiff_t>(at),
                   aheadNodes.begin() + static_cast<std::ptrdiff_t>(at + slots));
    DropReadAhead();
    return scratch.data();
}

void ElementCollectorData::DropReadAhead() {
    aheadFirst = 0;
    aheadCount = 0;
    if (aheadIds.capacity() == 0 && aheadNodes.capacity() == 0) {
        return;
    }
    // Swapping with empty vectors gives the memory back, where clear() would keep the capacity.
    std::vector<int>().swap(aheadIds);
    std::vector<int>().swap(aheadNodes);
}

std::string ElementCollectorData::GetDisplayName() {
    Need(manager, "Null mesh manager");
    const std::shared_ptr<Tarvik::Caeapi::IElementCollector> mesh = manager->GetMesh(index);
    if (!mesh) {
        return name;
    }
    const char* text = mesh->GetOrientationName();
    // A host collector without an orientation name also falls back to the stored name.
    return text != nullptr ? std::string(text) : name;
}

ThicknessMap* ElementCollectorData::GetThicknessMap(int kind) {
    // One map is held at a time, so alternating between kinds rebuilds it, and building a map of
    // another kind ends the life of the pointer handed out before.
    if (thicknessMap && thicknessMap->GetKind() == kind) {
        return thicknessMap.get();
    }
    Need(manager, "Null mesh manager");
    const std::shared_ptr<Tarvik::Caeapi::IElementCollector> mesh = manager->GetMesh(index);
    if (mesh) {
        thicknessMap = std::make_shared<ThicknessMap>(mesh.get(), kind);
    }
    return thicknessMap.get();
}

bool ElementCollectorData::HasThicknesses(int kind) {
    ThicknessMap* map = GetThicknessMap(kind);
    return map != nullptr && map->NumThicknesses() > 0;
}

bool ElementCollectorData::IsConstantThickness(int kind) {
    ThicknessMap* map = GetThicknessMap(kind);
    return map == nullptr || map->IsConstant();
}

int ElementCollectorData::GetThicknesses(int kind, int elementIndex, std::vector<int>& nodes,
                                         std::vector<double>& values) {
    const int element = elementIds[elementIndex];
    int used = 0;
    const int* slots = GetNodeIds(elementIndex, &used);
    // The fetched list lives in the scratch vector; copy it before anything else asks the host.
    const std::vector<int> elementNodes(slots, slots + used);

    ThicknessMap* map = GetThicknessMap(kind);
    // Without a map the element answers as from an empty one.
    ThicknessMap empty(nullptr, kind);
    if (map == nullptr) {
        map = &empty;
    }
    switch (kind) {
        case 0:
        case 1:
            return map->GetThicknesses(element, nodes, values);
        // Nodes 11 and 12 with an average of 2.5 append {11, 12} and {2.5, 2.5} and answer 2.
        // Earlier contents of both vectors stay.
        case 2: {
            const double average = map->GetAverageThickness(element);
            for (int node : elementNodes) {
                nodes.push_back(node);
                values.push_back(average);
            }
            return used;
        }
        case 3:
        case 4:
            for (int node : elementNodes) {
                nodes.push_back(node);
                values.push_back(map->GetNodeThickness(node));
            }
            return used;
        default:
            return used;
    }
}

}  // namespace PelmorOrvia
