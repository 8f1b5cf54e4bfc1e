/*
 * Turns locations into node ids in two stages: NodesOf resolves a location's nodes from its type,
 * then NewNodes sorts them, drops those outside the export and records the rest in seen. That
 * record lasts as long as the LbcNodeWalk, so one object has to serve all locations of a
 * condition, as forEachLbcNode arranges for lbcNodeIds.
 */
#include "export/lbc/LocationNodes.h"

#include <algorithm>
#include <string>
#include <utility>

#include "catalog/ElementCatalog.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/SubsetExport.h"
#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

// Room for the nodes of the largest face (a quadratic quadrilateral) or edge.
constexpr int kMostFaceNodes = 8;

// Id 0 marks an empty slot: {4, 7, 0, 9} becomes {4, 7, 9}, order kept.
std::vector<int> WithoutEmptySlots(const std::vector<int>& slots) {
    std::vector<int> nodes;
    for (int node : slots) {
        if (node != 0) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

}  // namespace

std::vector<int> LbcNodeWalk::NodesOf(const LbcLocation& location) {
    const int type = location.GetLocationType();
    const int id = location.GetId();
    if (type == kOnNode) {
        return {id};
    }
    // Has to precede the subset and model checks below, which would take 0 for an element's own
    // id.
    if (type == kOnElement && id == 0) {
        std::vector<int> all;
        NodeManager& nodes = model->GetNodeManager();
        for (NodeIterator node(&nodes, 0); !node.Done(); ++node) {
            all.push_back(node.GetId());
        }
        return all;
    }
    if (type != kOnElement && type != kOnFace && type != kOnEdge) {
        deck.skipItem("location", "of type " + IntToString(type) + " on " + IntToString(id),
                      "a location of that type has no nodes");
        return {};
    }
    if (!isInSubsetExport(model, kSubsetElement, id)) {
        return {};
    }
    if (!model->GetElemManager().HasElement(id)) {
        deck.skipItem("element", IntToString(id), "a location names it but the model lacks it");
        return {};
    }
    const GlobalElementIterator element = model->GetElemManager().Find(id);
    const std::vector<int> slots = element.GetNodeIds();
    if (type == kOnElement) {
        return WithoutEmptySlots(slots);
    }
    int count = 0;
    int nodes[kMostFaceNodes] = {};
    // The host counts faces and edges from 0, the lookups from 1: host face 2 is asked for as 3.
    const int number = location.GetFaceOrEdge() + 1;
    if (type == kOnFace) {
        abqHostFaceNodes(element.GetElementType().c_str(), slots, number, count, nodes);
    } else {
        abqEdgeNodes(element.GetElementType().c_str(), slots, number, count, nodes);
    }
    // A count still 0 means no such face or edge; the return below then yields an empty vector.
    if (count == 0) {
        logNoFace(deck, id, number);
    }
    return std::vector<int>(nodes, nodes + count);
}

std::vector<int> LbcNodeWalk::NewNodes(const LbcLocation& location) {
    std::vector<int> nodes = NodesOf(location);
    std::sort(nodes.begin(), nodes.end());
    // A node location is the host's own word for its node: given every time, as it stands.
    const bool asItStands = location.GetLocationType() == kOnNode;
    std::vector<int> fresh;
    for (int node : nodes) {
        // The subset test comes first, so a node left out never enters seen. The insert runs for
        // node locations too: node 7 followed by an element with nodes 5, 7, 9 gives 7, then 5 and
        // 9; in the opposite order 7 is given twice.
        if (isInSubsetExport(model, kSubsetNode, node) &&
            (seen.insert(node).second || asItStands)) {
            fresh.push_back(node);
        }
    }
    return fresh;
}

std::vector<int> lbcNodeIds(FeModel* model, wabDeck& deck, DistributedLbc locations,
                            LocationList list) {
    std::vector<int> ids;
    forEachLbcNode(model, deck, std::move(locations), list,
                   [&](int node, const LbcLocation&) { ids.push_back(node); });
    return ids;
}

}  // namespace PelmorOrvia
