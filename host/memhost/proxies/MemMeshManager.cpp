/*
 * Answers mesh questions for a whole FEM: nodes and elements are looked up by label across its
 * collectors, while collectors and matings are handed out as proxies by index. The int queries ask
 * Hook first and return its code if there is one, before any output is touched. Otherwise 1 means
 * success, 0 that something was not found, and 3 that the caller's arguments or buffer do not fit.
 * The reference system option is only passed on to the node collectors; the coordinate queries
 * here go by their mode argument.
 */
#include "memhost/proxies/MemMeshManager.h"

#include <algorithm>

#include "memhost/CsysMath.h"
#include "memhost/MeshQueries.h"
#include "memhost/proxies/MemCsys.h"
#include "memhost/proxies/MemLayupOrientation.h"
#include "memhost/proxies/MemMeshCollector.h"
#include "memhost/proxies/MemMeshMating.h"
#include "memhost/proxies/MemNodeCollector.h"

namespace Memhost {

MemMeshManager::MemMeshManager(std::shared_ptr<HostDb> db, Key fem, int refCsOption)
    : EntityProxy(std::move(db), fem, "IMeshManager"), refCsOption_(refCsOption) {}

int MemMeshManager::GetNumMeshCollectors() const {
    return CountOf("GetNumMeshCollectors", "meshCollectors");
}

Tarvik::Caeapi::IMeshCollector* MemMeshManager::GetMeshCollector(int index) const {
    return Make<MemMeshCollector>(ChildAt("GetMeshCollector", "meshCollectors", index));
}

int MemMeshManager::GetNumNodeCollectors() const {
    return CountOf("GetNumNodeCollectors", "nodeCollectors");
}

Tarvik::Caeapi::INodeCollector* MemMeshManager::GetNodeCollector(int index) const {
    return Make<MemNodeCollector>(ChildAt("GetNodeCollector", "nodeCollectors", index),
                                  refCsOption_);
}

// Gives the first node collector, creating one with an empty node block when the FEM has none, so
// repeated calls do not add more.
Tarvik::Caeapi::INodeCollector* MemMeshManager::GetEditableNodeCollector() {
    if (!Proceed("GetEditableNodeCollector")) {
        return nullptr;
    }
    if (Record().Children("nodeCollectors").empty()) {
        EntityRecord collector;
        collector.kind = EntityKind::NodeCollector;
        collector.name = "Node Collector";
        collector.nodes = std::make_shared<NodeBlock>();
        Db().AddChild(GetKey(), "nodeCollectors", std::move(collector));
    }
    // The list is read again because the branch above may just have added its first entry.
    return Make<MemNodeCollector>(Record().Children("nodeCollectors").front(), refCsOption_);
}

int MemMeshManager::GetNodeCoordinates(int mode, int nodeId, Tarvik::Caeapi::NodeRecord& record,
                                       Tarvik::Caeapi::ICsys** displacementCsys,
                                       Tarvik::Caeapi::ICsys** referenceCsys) const {
    if (auto code = Hook("GetNodeCoordinates")) {
        return *code;
    }
    Key collector = 0;
    // FindNode also reports the collector holding the node, which NodeCsys needs below to settle
    // the node's systems.
    const std::optional<NodeEntry> node = FindNode(Db(), GetKey(), nodeId, &collector);
    if (!node) {
        return 0;
    }
    // The last argument of NodeCsys picks the system: true for the reference one, false for the
    // displacement one.
    Key reference = NodeCsys(Db(), collector, *node, true);
    Vector3 coordinates =
        mode == 0 ? node->coordinates : ToLocal(Db(), reference, node->coordinates);
    record.label = node->label;
    std::copy(coordinates.begin(), coordinates.end(), record.coordinates);
    // Either handle may be declined by passing nullptr.
    if (displacementCsys != nullptr) {
        *displacementCsys = Make<MemCsys>(NodeCsys(Db(), collector, *node, false));
    }
    if (referenceCsys != nullptr) {
        *referenceCsys = Make<MemCsys>(reference);
    }
    return 1;
}

int MemMeshManager::GetNodesCoordinates(int mode, int count, const int* nodeIds,
                                        double* coordinates) const {
    if (auto code = Hook("GetNodesCoordinates")) {
        return *code;
    }
    // A count of 0 is valid even with null arrays and answers 1.
    if (count < 0 || (count > 0 && (nodeIds == nullptr || coordinates == nullptr))) {
        return 3;
    }
    int answer = 1;
    for (int i = 0; i < count; ++i) {
        // Each node takes three doubles: index 2 writes elements 6 to 8. The index is widened
        // before the pointer moves.
        double* out = coordinates + 3 * static_cast<std::size_t>(i);
        Key collector = 0;
        const std::optional<NodeEntry> node = FindNode(Db(), GetKey(), nodeIds[i], &collector);
        // An unknown node does not end the run. Its slot is zeroed so that later nodes keep their
        // places, and the final answer becomes 0 although the other slots are filled.
        if (!node) {
            std::fill(out, out + 3, 0.0);
            answer = 0;
            continue;
        }
        const Vector3 point =
            mode == 0 ? node->coordinates
                      : ToLocal(Db(), NodeCsys(Db(), collector, *node, true), node->coordinates);
        std::copy(point.begin(), point.end(), out);
    }
    return answer;
}

int MemMeshManager::GetElementNodes(int elementId,
                                    Tarvik::Caeapi::HostElementRecord& record) const {
    if (auto code = Hook("GetElementNodes")) {
        return *code;
    }
    ElementView element;
    if (!FindElement(Db(), GetKey(), elementId, element)) {
        return 0;
    }
    // The caller provides the node array and its capacity; a short one is refused whole rather
    // than filled in part.
    if (record.nodes == nullptr || record.capacity < element.count) {
        return 3;
    }
    record.id = element.id;
    // Slots past the element's nodes become 0, so a capacity of 10 with 4 nodes leaves six zeros
    // at the end.
    std::fill(record.nodes, record.nodes + record.capacity, 0);
    std::copy(element.begin(), element.end(), record.nodes);
    return 1;
}

int MemMeshManager::QueryNode(int label, Tarvik::Caeapi::HostIdBuffer& buffer) const {
    if (auto code = Hook("QueryNode")) {
        return *code;
    }
    // Clearing first means that a failed lookup leaves an empty buffer instead of the previous
    // answer.
    queryIds_.clear();
    queryLabels_.clear();
    buffer = Tarvik::Caeapi::HostIdBuffer();
    Key collector = 0;
    const std::optional<NodeEntry> node = FindNode(Db(), GetKey(), label, &collector);
    if (!node) {
        return 0;
    }
    // The id combines the collector's id with the label: collector id 7 and label 42 give 700042.
    queryIds_.push_back(Db().Entity(collector).id * 100000 + node->label);
    queryLabels_.push_back(node->label);
    // The pointers are taken after the vectors are filled, since push_back may move their storage.
    buffer.ids = queryIds_.data();
    buffer.labels = queryLabels_.data();
    buffer.count = 1;
    return 1;
}

int MemMeshManager::GetNodeElements(int nodeId, Tarvik::Caeapi::IdBufferRecord& record) const {
    if (auto code = Hook("GetNodeElements")) {
        return *code;
    }
    if (!HasNode(Db(), GetKey(), nodeId)) {
        return 0;
    }
    std::vector<int> ids = ElementsOfNode(Db(), GetKey(), nodeId);
    // The length must exceed the number of elements by at least one, so that a 0 always follows
    // the last id. Four elements need a length of 5; a node without elements still needs 1.
    if (record.data == nullptr || record.length <= static_cast<int>(ids.size())) {
        return 3;
    }
    std::fill(record.data, record.data + record.length, 0);
    std::copy(ids.begin(), ids.end(), record.data);
    return 1;
}

void MemMeshManager::HighlightNode(int nodeId) const {
    if (Proceed("HighlightNode")) {
        Db().Services().highlightedNodes.push_back(nodeId);
    }
}

int MemMeshManager::GetNumMeshMatings() const {
    return CountOf("GetNumMeshMatings", "meshMatings");
}

Tarvik::Caeapi::IMeshMating* MemMeshManager::GetMeshMating(int index) const {
    return Make<MemMeshMating>(ChildAt("GetMeshMating", "meshMatings", index));
}

// The element id is ignored: one orientation proxy, keyed by the FEM, serves them all, provided
// the FEM lists any layup elements.
Tarvik::Caeapi::ILayupOrientation* MemMeshManager::GetLayupOrientation(int /*elementId*/) const {
    bool any = !Record().Ints("layupElements").empty();
    return Proceed("GetLayupOrientation") && any ? Make<MemLayupOrientation>(GetKey()) : nullptr;
}

Tarvik::Caeapi::IMeshCollector* MemMeshManager::CreateMeshCollector(const char* name,
                                                                    const char* typeText) {
    // The interface takes no label for mesh collectors, so 0 is passed.
    return Make<MemMeshCollector>(CreateChild("CreateMeshCollector", "meshCollectors",
                                              EntityKind::MeshCollector, typeText, name, 0));
}

bool MemMeshManager::IsNameAvailable(const char* name) const {
    return NameFree("IsNameAvailable", "meshCollectors", name);
}

}  // namespace Memhost
