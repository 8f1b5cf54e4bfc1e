#pragma once

#include <vector>

#include "pelmor_api/mesh/GlobalElementIterator.h"

namespace PelmorOrvia {

// Small tests for pairing the nodes of an edge load: element order by type name, midside nodes
// and shared ids of two id lists. All four are pure.

// 2 for the quadratic solver element types (names compared whole, case matters: "c3d20r" is
// not one), 1 for every other name:
//   shells        S8 S8R S8R5 STRI65 DS8 DS6
//   tetrahedra    C3D10 C3D10H C3D10M C3D10MH DC3D10
//   bricks        C3D20 C3D20H C3D20R C3D20RH DC3D20
//   wedges        C3D15 C3D15H DC3D15
//   axisymmetric  CAX8 CAX8H CAX8R CAX8RH CAX6 CAX6H DCAX8 DCAX6
int elementOrder(const char* typeName);

// Whether the node is at a midside position (0-based, in connectivity order) of the element's
// quadratic type: 8-node quadrilaterals 4-7, 6-node triangles 3-5, tetrahedra 4-9, bricks 8-19,
// wedges 6-14. False for a linear type, and for a position the element's node list lacks.
bool isMidsideNode(GlobalElementIterator element, int nodeId);

// Whether a and b share an id; the first id of a (in a's order) that b holds, -1 when none.
bool hasCommonId(const std::vector<int>& a, const std::vector<int>& b);
int firstCommonId(const std::vector<int>& a, const std::vector<int>& b);

}  // namespace PelmorOrvia
