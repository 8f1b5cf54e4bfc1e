#pragma once

namespace PelmorOrvia {

// The solver's 1-based face number of the host face or edge faceNumber (the host's 0-based
// number + 1) of an element of the family (abqElemFamily codes). Hexahedra, wedges, tetrahedra
// and SC8R keep their numbers; SC6R maps 1..5 to 2, 1, 5, 4, 3. With reversedWinding (the
// element writer reversed two-dimensional elements) quadrilateral shells and axisymmetric
// elements map 1..4 to 3, 2, 1, 4 and triangular ones 1..3 to 2, 1, 3. Every other family, and a
// number outside a table's range, is answered unchanged.
int abqFaceNumber(int family, int faceNumber, bool reversedWinding);

}  // namespace PelmorOrvia
