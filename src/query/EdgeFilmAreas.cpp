#include "query/EdgeFilmAreas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "catalog/ElementCatalog.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "query/GlobalPosition.h"

namespace PelmorOrvia {

namespace {

// The element's nodal thicknesses of the midsurface.
constexpr int kFilmNodalThicknessKind = 0;

// The current shell's nodal thicknesses (node ids and values), when it gave them.
struct NodalThicknesses {
    bool given = false;
    std::vector<int> nodes;
    std::vector<double> values;

    // The nodal thickness of the node sets r; a node the list lacks leaves r as it was.
    void TakeNode(int node, double& r) const {
        const std::size_t count = std::min(nodes.size(), values.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (nodes[i] == node) {
                r = values[i];
                return;
            }
        }
    }
};

// The property the shell's "Shell Property" names; none when it has none, or names none the
// model holds. The reference is read wherever the element's getters find it: from the host, or
// from the mesh collector's own list of a model the import is making (which HasProperty does
// not read), so the export and the import find the same property.
std::optional<AttAccessProxy<PhysPropManager>> ShellProperty(FeModel* model,
                                                             const GlobalElementIterator& element) {
    int id = -1;
    try {
        id = element.GetPhysProp(MeshCollectorNames::kShellProperty);
    } catch (const UnknownProperty&) {
        return std::nullopt;
    }
    PhysPropManager& properties = model->GetPhysPropManager();
    const AttAccessProxy<PhysPropManager> found = properties.Find(id);
    if (found.GetIndex() < 0 || found.GetIndex() >= properties.NumPhysProps()) {
        return std::nullopt;
    }
    return found;
}

// A shell's thickness: its nodal thicknesses when the midsurface thickness counts and the
// element has them; otherwise its property's "element thickness".
void SettleShellThickness(FeModel* model, const GlobalElementIterator& element, double& r,
                          NodalThicknesses& nodal) {
    const std::optional<AttAccessProxy<PhysPropManager>> property = ShellProperty(model, element);
    bool ignore = true;
    if (property && property->Has(MeshCollectorNames::kIgnoreMidsurfaceThickness)) {
        ignore = property->GetBool(MeshCollectorNames::kIgnoreMidsurfaceThickness);
    } else if (element.HasProperty(MeshCollectorNames::kIgnoreMidsurfaceThickness)) {
        ignore = element.GetBool(MeshCollectorNames::kIgnoreMidsurfaceThickness);
    }
    if (!ignore && element.HasThicknesses(kFilmNodalThicknessKind)) {
        element.GetThicknesses(kFilmNodalThicknessKind, nodal.nodes, nodal.values);
        nodal.given = true;
        return;
    }
    const double value = property && property->Has(PhysicalNames::kElementThickness)
                             ? property->GetDouble(PhysicalNames::kElementThickness, kUnsetValue)
                             : kUnsetValue;
    r = value < 0.0 || std::isnan(value) ? 0.0 : value;
}

double NodeDistance(NodeManager& nodes, int from, int to) {
    double p[3] = {0.0, 0.0, 0.0};
    double q[3] = {0.0, 0.0, 0.0};
    globalNodePosition(nodes, from, p);
    globalNodePosition(nodes, to, q);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

// The points whose distance is the length of edge node k: the node and its partner, or the two
// ends for the mid-edge node of a three-node edge.
struct EdgeSpan {
    int from;
    int to;
};
EdgeSpan SpanOf(const int* edge, int count, int k) {
    if (count == 2) {
        return {edge[k], edge[1 - k]};
    }
    return k == 2 ? EdgeSpan{edge[0], edge[1]} : EdgeSpan{edge[k], edge[2]};
}

}  // namespace

bool EdgeFilmAreas::AddEdge(const GlobalElementIterator& element, int edgeNumber) {
    const std::vector<int> nodeIds = element.GetNodeIds();
    int count = 0;
    int edge[3] = {0, 0, 0};
    abqEdgeNodes(element.GetElementType().c_str(), nodeIds, edgeNumber, count, edge);
    if (count == 0) {
        return false;
    }
    NodalThicknesses nodal;
    if (IsShellFamily(FamilyOfType(element.GetElementType()))) {
        SettleShellThickness(model_, element, r_, nodal);
    }
    NodeManager& nodes = model_->GetNodeManager();
    for (int k = 0; k < count; ++k) {
        if (nodal.given) {
            nodal.TakeNode(edge[k], r_);
        }
        const EdgeSpan span = SpanOf(edge, count, k);
        Add(edge[k], NodeDistance(nodes, span.from, span.to) * r_ * 0.5);
    }
    return true;
}

double EdgeFilmAreas::AreaOf(int node) const {
    const auto found = indexOf_.find(node);
    return found != indexOf_.end() ? order_[found->second].area : 0.0;
}

void EdgeFilmAreas::Add(int node, double area) {
    const auto placed = indexOf_.emplace(node, order_.size());
    if (placed.second) {
        order_.push_back({node, area});
    } else {
        order_[placed.first->second].area += area;
    }
}

}  // namespace PelmorOrvia
