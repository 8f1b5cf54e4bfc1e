#pragma once

#include <vector>

namespace PelmorOrvia {

class wabDeck;

// Helpers of the element writer (wabDeck::writeElements and the two mixed-collector passes).
//
// The host keeps a collector's elements in a fixed number of node slots; slot n (1-based) of an
// element is set when its n-th node id is not 0. A slot past the end of the list is empty.
bool slotSet(const std::vector<int>& nodeIds, int slot);

// Puts a planar element of an axisymmetric model into counter-clockwise order seen from +Z. The
// normal of the first three nodes (cross product of p2 - p1 and p3 - p1, coordinates from the
// deck's model) decides: in-plane parts within +-1e-10 and Z above 0 leave the element alone.
// Otherwise the ids are reordered by ReversedWinding (catalog/ElementCatalog.h: 3 2 1, 4 3 2 1,
// 3 2 1 5 4 6, 4 3 2 1 7 6 5 8 for 3, 4, 6 and 8 nodes; any other count unchanged) and
// deck.elementsReversed is set (also when nothing was reordered); the answer is true when the ids
// were reordered (the caller enters the element in deck.turnedElements).
// Fewer than 3 nodes: nothing. Only the first nodeCount ids take part; a node the model does not
// hold throws the node manager's "Invalid node id".
bool fixElementWinding(wabDeck& deck, int nodeCount, std::vector<int>& nodeIds);

}  // namespace PelmorOrvia
