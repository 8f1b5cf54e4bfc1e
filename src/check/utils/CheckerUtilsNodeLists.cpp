// The node lists of CheckerUtils: edges and faces of elements, nodes of loads and constraints.

#include <algorithm>
#include <utility>

#include "catalog/ElementCatalog.h"
#include "check/utils/CheckerUtils.h"
#include "check/utils/PlainTextFailure.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/LbcLocation.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kInvalidRequest = "Invalid edge/face nodes request";

// A solid kind: the text its collector type contains and its shape, whose host faces it takes.
struct SolidKind {
    const char* text;
    ElementShape shape;
};

// Searched in this order: a type names the first kind it contains ("Tetra4_6DOF" is a Tetra4).
constexpr SolidKind kSolidKinds[] = {
    {"Tetra4", ElementShape::kTetra4}, {"Tetra10", ElementShape::kTetra10},
    {"Wedge6", ElementShape::kWedge6}, {"Wedge15", ElementShape::kWedge15},
    {"Hex8", ElementShape::kHexa8},    {"Hex20", ElementShape::kHexa20},
};

// The edge shape of shell and two-dimensional axisymmetric types, searched in this order.
struct EdgeShape {
    const char* shellText;
    const char* axisymmetricText;
    int corners;
};

constexpr EdgeShape kEdgeShapes[] = {
    {"Tri3", "Trax3", 3},
    {"Tri6", "Trax6", 3},
    {"Quad4", "Quadx4", 4},
    {"Quad8", "Quadx8", 4},
};

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The element's node ids up to its last node: a triangle kept in the slots of a quadrilateral has
// three nodes, not four. An absent node inside the list (id 0) keeps its place.
std::vector<int> NodesOf(const GlobalElementIterator& element) {
    std::vector<int> nodes = element.GetNodeIds();
    while (!nodes.empty() && nodes.back() == 0) {
        nodes.pop_back();
    }
    return nodes;
}

// The list without absent nodes.
std::vector<int> WithoutAbsent(std::vector<int> nodes) {
    nodes.erase(std::remove(nodes.begin(), nodes.end(), 0), nodes.end());
    return nodes;
}

// The node at a position of the element's node list; a position the element lacks is a request
// that does not fit the element.
int NodeAt(const std::vector<int>& nodes, int position) {
    if (static_cast<std::size_t>(position) >= nodes.size()) {
        throw Exception(kInvalidRequest);
    }
    return nodes[static_cast<std::size_t>(position)];
}

std::vector<int> EdgeNodes(const GlobalElementIterator& element, const std::string& type,
                           int number) {
    const auto shape =
        std::find_if(std::begin(kEdgeShapes), std::end(kEdgeShapes), [&](const EdgeShape& row) {
            return Contains(type, row.shellText) || Contains(type, row.axisymmetricText);
        });
    if (shape == std::end(kEdgeShapes)) {
        throw Exception("Unsupported shell element");
    }
    const int corners = shape->corners;
    if (number >= corners) {
        throw Exception(kInvalidRequest);
    }
    const std::vector<int> nodes = NodesOf(element);
    std::vector<int> edge = {NodeAt(nodes, number % corners),
                             NodeAt(nodes, (number + 1) % corners)};
    if (static_cast<int>(nodes.size()) > corners) {
        edge.push_back(NodeAt(nodes, number + corners));
    }
    return WithoutAbsent(std::move(edge));
}

std::vector<int> FaceNodes(const GlobalElementIterator& element, const std::string& type,
                           int number) {
    const auto kind = std::find_if(std::begin(kSolidKinds), std::end(kSolidKinds),
                                   [&](const SolidKind& row) { return Contains(type, row.text); });
    if (kind == std::end(kSolidKinds)) {
        throw PlainTextFailure("Unsupported solid element");
    }
    const std::vector<std::vector<int>>& faces = GeometryOf(kind->shape).hostFaces;
    if (static_cast<std::size_t>(number) >= faces.size()) {
        throw Exception(kInvalidRequest);
    }
    const std::vector<int> nodes = NodesOf(element);
    std::vector<int> face;
    for (int position : faces[static_cast<std::size_t>(number)]) {
        face.push_back(NodeAt(nodes, position - 1));
    }
    return WithoutAbsent(std::move(face));
}

void Append(std::vector<int>& list, const std::vector<int>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

std::vector<int> CheckerUtils::GetEdgeFaceNodes(const GlobalElementIterator& element,
                                                int number) const {
    if (number < 0) {
        throw Exception(kInvalidRequest);
    }
    const std::string& type = element.GetCollectorSubtype();
    if (IsThinShell(type) || IsAxisymmetric2DType(type)) {
        return EdgeNodes(element, type, number);
    }
    // The faces are a matter of shape: the generic solid test, so that a continuum shell, no
    // solid to the Abaqus rules, still has the faces of its hexahedron or wedge.
    if (!CheckerUtils::IsSolidCollector(type)) {
        throw Exception("Unsupported element");
    }
    return FaceNodes(element, type, number);
}

std::vector<int> CheckerUtils::GetLbcNodes(const AttAccessProxy<LbcManager>& lbc,
                                           FeModel& model) const {
    std::vector<int> nodes;
    DistributedLbc distribution = lbc.GetDistributedLbc();
    if (!distribution.IsValid()) {
        return nodes;
    }
    ElemManager& elements = model.GetElemManager();
    const int count = distribution.NumLocations();
    distribution.Rewind();
    for (int at = 0; at < count; ++at) {
        const LbcLocation location = distribution.GetNextLocation();
        const int type = location.GetLocationType();
        if (type == 0) {
            nodes.push_back(location.GetId());
            continue;
        }
        if (type < 1 || type > 3) {
            continue;
        }
        if (type == 1 && location.GetId() == 0) {
            NodeManager& all = model.GetNodeManager();
            for (NodeIterator node(&all, 0); !node.Done(); ++node) {
                nodes.push_back(node.GetId());
            }
            return nodes;
        }
        const GlobalElementIterator element = elements.Find(location.GetId());
        if (element.Done()) {
            continue;
        }
        Append(nodes, type == 1 ? WithoutAbsent(element.GetNodeIds())
                                : GetEdgeFaceNodes(element, location.GetFaceOrEdge()));
    }
    return nodes;
}

bool CheckerUtils::AllLbcNodesOnAxis(const AttAccessProxy<LbcManager>& lbc, FeModel& model) const {
    const std::vector<int> nodes = GetLbcNodes(lbc, model);
    return !nodes.empty() && std::all_of(nodes.begin(), nodes.end(),
                                         [&](int node) { return axisNodes.count(node) != 0; });
}

}  // namespace PelmorOrvia
