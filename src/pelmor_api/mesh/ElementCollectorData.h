#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/Uid.h"

namespace PelmorOrvia {

class ElementCollectorOwner;
class MeshContainerData;
class ThicknessMap;

// The element manager's record of one element collector: its texts and attribute caches, the
// ids of its elements and, when it keeps them, their node lists, slotCount ids per element with
// unused slots 0. A collector that keeps no node lists asks the host for an element's nodes when
// they are read. Once it keeps node lists it keeps them for every element.
//
// Reading ahead. A collector without node lists that is read in element order (each element
// the one after the element read before, the first from element 0) reads up to kReadAhead
// elements' lists at once in bulk from the host (ElementCollectorOwner::GetElementNodesInBulk),
// starting at the element read; lists are taken only for the elements whose ids match the
// collector's own at the same places, the others are asked for one by one, as are elements read
// out of order. The lists read ahead are dropped when the last element is served, or when the
// collector changes.
//
// Lasting lists. Node lists its caller keeps in place for as long as the collector is read (the
// parsed deck's elements, say) are not copied while they lie one after the other, slotCount ids
// apart, from the collector's first element on: the collector reads them where they are. The
// first element that breaks that run, or a wider slot count, makes it copy them.
class ElementCollectorData {
  public:
    ElementCollectorData(ElementCollectorOwner* manager, const Uid& uid, int index,
                         MeshContainerData* container, bool keepsNodes, bool enabled);
    ~ElementCollectorData();
    ElementCollectorData(const ElementCollectorData&) = delete;
    ElementCollectorData& operator=(const ElementCollectorData&) = delete;

    int NumSlots() const { return slotCount; }
    int GetIndex() const { return index; }
    // The attributes of the container this collector belongs to; an empty list, emptied again
    // on every call, for a collector without a container.
    Attributes& GetContainerAttributes();
    void SetHostFlag(bool flag) { hostFlag = flag; }
    bool GetHostFlag() const { return hostFlag; }
    bool IsEnabled() const { return enabled; }
    bool KeepsNodes() const { return keepsNodes; }
    // Whether the node lists are read in place (AddLastingElement).
    bool ReadsLastingNodes() const { return lastingNodes != nullptr; }

    int NumElements() const { return static_cast<int>(elementIds.size()); }
    // The element ids in the order added; an element's position is its element index.
    const std::vector<int>& GetElementIds() const { return elementIds; }

    // Room for count elements and, when keeping node lists, their slots.
    void Reserve(int count);
    // Widens every kept node list to n slots, new slots 0; kept lists never shrink.
    void SetSlotCount(int n);
    // Appends the element with the node ids first .. last, or without node ids when the range is
    // empty; answers the element's index. A collector that kept no node lists and receives the
    // first element with node ids first fetches the lists of its earlier elements from the host.
    int AddElement(int id, const int* first = nullptr, const int* last = nullptr);
    // The same for node ids that stay where they are, unchanged, while the collector is read.
    int AddLastingElement(int id, const int* first, const int* last);
    // The element's slotCount node ids: its kept list, or a list fetched from the host that
    // stays valid until the next such call on this collector. count, when given, receives the
    // number of slots up to the last non-zero one. The index is not checked.
    const int* GetNodeIds(int elementIndex, int* count = nullptr);

    // The host element collector's orientation name, or the collector's name when the host has
    // no element collector for it. Throws "Null mesh manager" without a host mesh manager, as
    // do the thickness operations.
    std::string GetDisplayName();

    // The thickness map of the kind; a map of another kind held before is replaced. Null when no
    // map was ever built because the host has no element collector for this collector.
    ThicknessMap* GetThicknessMap(int kind);
    bool HasThicknesses(int kind);
    // True when no map can be built.
    bool IsConstantThickness(int kind);
    // The element's thicknesses of the kind: kinds 0 and 1 as the map keeps them (both vectors
    // emptied first); kind 2 the element's average at each of its nodes and kinds 3 and 4 each
    // node's thickness, appended to the vectors. Answers the number of values; other kinds
    // answer the element's node count and give nothing.
    int GetThicknesses(int kind, int elementIndex, std::vector<int>& nodes,
                       std::vector<double>& values);

    std::string name;
    std::string elementType;
    std::string descriptor;
    std::string topology;
    // Type name of the collector's own host property table when secondary tables are read.
    std::string tableType;
    Attributes attributes;
    Attributes secondaryAttributes;
    Uid uid;

    static constexpr int kReadAhead = 2048;

  private:
    // Zeroes slotCount slots of the buffer and asks the manager for the element's node ids.
    void FetchNodes(int elementId, int* buffer);
    // The element's slots from the lists read ahead, reading the next ones when it is not among
    // them; null when the host gave none for it.
    const int* ReadAheadNodes(int elementIndex);
    void DropReadAhead();
    // Copies lasting node lists read in place into the collector's own list.
    void CopyLastingNodes();

    int index = 0;
    int expectedCount = 0;
    int slotCount = 0;
    bool hostFlag = true;
    bool enabled = true;
    std::vector<int> elementIds;
    bool keepsNodes = false;
    std::vector<int> nodeIds;
    // The node lists of every element, slotCount apart, when they are read in place.
    const int* lastingNodes = nullptr;
    std::vector<int> scratch;
    // The node lists read ahead: aheadCount elements from element index aheadFirst, slotCount
    // slots each. No bulk read is tried again below aheadRefusedBelow.
    int aheadFirst = 0;
    int aheadCount = 0;
    int aheadRefusedBelow = 0;
    // The element whose nodes were read last, -1 before the first.
    int lastRead = -1;
    std::vector<int> aheadIds;
    std::vector<int> aheadNodes;
    ElementCollectorOwner* manager = nullptr;
    MeshContainerData* container = nullptr;
    Attributes noContainerAttributes;
    std::shared_ptr<ThicknessMap> thicknessMap;
};

}  // namespace PelmorOrvia
