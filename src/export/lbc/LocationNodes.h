#pragma once

#include <unordered_set>
#include <vector>

#include "export/lbc/LoadComponentLines.h"
#include "pelmor_api/lbc/DistributedLbc.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The nodes a condition that holds a value at nodes (a displacement, a rotation, a temperature)
// acts on, whatever its locations are. Every writer of such a condition (the *BOUNDARY blocks,
// their constraint sets, the *TEMPERATURE lines) takes its node ids here, never a location's id
// as it stands: an element's id is no node's.
//
//   location type     nodes
//   0 node            the node
//   1 element         the element's nodes (its empty slots left out); element id 0
//                     (the whole part): every node of the model
//   2 element face    the nodes of the face (abqHostFaceNodes, the host's face + 1)
//   3 element edge    the nodes of the edge (abqEdgeNodes, the host's edge + 1)
//
// The nodes come in the order of the locations, each location's in ascending id, with the
// location that gives them. A node of an element, face or edge comes once: one that an earlier
// location gave is not given again (elements side by side share nodes; the first location's
// values hold there). A node location is the host's own word for its node and gives it every
// time, as it stands (a later line for a node replaces an earlier one in the solver). A node or
// element outside a subset export is left out (isInSubsetExport logs it). A location whose nodes
// cannot be found (an element the model lacks, a face or edge its element does not have, an unknown
// location type) is left out and named among the items the deck leaves out (wabDeck::skipItem), so
// the export does not answer a whole deck.
class LbcNodeWalk {
  public:
    LbcNodeWalk(FeModel* model, wabDeck& deck) : model(model), deck(deck) {}

    // The nodes the location gives in this walk (as above), in ascending id.
    std::vector<int> NewNodes(const LbcLocation& location);

  private:
    std::vector<int> NodesOf(const LbcLocation& location);

    FeModel* model;
    wabDeck& deck;
    std::unordered_set<int> seen;
};

// Which of the distribution's lists a walk reads: every location (GetNextLocation), or the
// host's node-table list (GetLocation(2)).
enum class LocationList { kEvery, kNodeTable };

// Visits each node of the condition's locations once: visit(nodeId, location).
template <class Visit>
void forEachLbcNode(FeModel* model, wabDeck& deck, DistributedLbc locations, LocationList list,
                    Visit&& visit) {
    LbcNodeWalk walk(model, deck);
    locations.Rewind();
    for (int visited = 0; visited < locations.NumLocations(); ++visited) {
        const LbcLocation location = list == LocationList::kEvery
                                         ? locations.GetNextLocation()
                                         : locations.GetLocation(kNodeLocationList);
        for (int node : walk.NewNodes(location)) {
            visit(node, location);
        }
    }
}

// The node ids of the condition's locations, each once, in the order of the walk.
std::vector<int> lbcNodeIds(FeModel* model, wabDeck& deck, DistributedLbc locations,
                            LocationList list = LocationList::kEvery);

}  // namespace PelmorOrvia
