#pragma once

#include <vector>

namespace PelmorOrvia {

// Element families, edges, faces and node orders: pure functions over tables, no state.
//
// Type names are compared whole and case-sensitively ("C3D10 " and "c3d10" are unknown). Node
// positions in the tables below are 1-based positions in the element's stored node list.
//
// Family codes (abqElemFamily; -1 for any other name):
//
//   0 beams, DC1D2           7 three-node shells        14 C3D8*            21 GAPUNI
//   1 *KINEMATIC COUPLING,   8 CAX8*                    15 C3D20*           22 GAPUNI (surface)
//     *EQUATION              9 CAX4*                    16 C3D6*            23 SC6R
//   2 *KINEMATIC COUPLING(Weld)  10 CAX6*               17 C3D15*           24 SC8R
//   3 EF Connection         11 CAX3*                    18 SPRING1          25 GK3D6, GK3D6N
//   4 eight-node shells     12 C3D4*                    19 SPRING2          26 GK3D8, GK3D8N
//   5 four-node shells      13 C3D10*                   20 MASS
//   6 six-node shells
//
// Shape from the stored list: a collector may hold several shapes in one slot count, so a list
// is "full for n" when it has exactly n entries and the n-th is not 0:
//
//   slots  full                  otherwise
//   4      quadrilateral         triangle
//   8      quadrilateral/hexa    six-node triangle / wedge
//   20     twenty-node hexa      fifteen-node wedge
//
// Faces follow this module's own numbering, not the solver's face labels (the first wedge face
// runs 3-2-1); shells and axisymmetric elements have one face, the whole element, whatever face
// number is asked. "S4R5" and "STRI3" have a family but no edges or faces.
//
// Node order (abqNodeOrder): 0-based stored positions, place 0 of the data line first:
//
//   C3D20*   stored 13..16 and 17..20 change places
//   C3D15*   stored 10..12 and 13..15 change places
//   SC6R     4, 6, 5, 1, 3, 2
//   beams 3 long; the other solids and SC8R as stored; every other family 40 long, as stored.
int abqElemFamily(const char* typeName);

// The node ids of the 1-based edge of the element: count (0, 2 or 3) and edgeNodes (room for 3).
// count is 0 for an unknown name, an edge number outside the shape, or a list too short for it.
void abqEdgeNodes(const char* typeName, const std::vector<int>& nodes, int edge, int& count,
                  int* edgeNodes);

// The node ids of the 1-based face: count (0, 3, 4, 6 or 8) and faceNodes (room for 8), as for
// the edges.
void abqFaceNodes(const char* typeName, const std::vector<int>& nodes, int face, int& count,
                  int* faceNodes);

// Replaces order by the family's node order (0-based stored positions).
void abqNodeOrder(int family, std::vector<int>& order);

}  // namespace PelmorOrvia
