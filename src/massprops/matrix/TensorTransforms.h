#pragma once

#include "massprops/matrix/Matrix.h"
#include "massprops/matrix/Point3.h"
#include "massprops/matrix/SymmetricMatrix.h"

namespace Pelmor {

// The two operations on inertia tensors of order 3 that the beam element needs. Both return a
// new matrix and leave their arguments alone.

// The tensor s, given in the axes that r's columns express in global terms, turned into global
// axes: entry (i, j) = (column i of r)ᵀ · s · (column j of r), formed as the row of column i
// times the full s, then times column j. Shapes that do not fit throw VecMatException from the
// products ("Invalid column for GetCol", "Cannot multiply matrices").
SymmetricMatrix TransformTensor(const Matrix& r, const SymmetricMatrix& s);

// s + m·(T(b) − T(a)), T(p) the tensor of a unit point mass at p (diagonal p_y² + p_z², ...,
// off-diagonal −p_x·p_y, ...; s holds the tensor's off-diagonal entries, minus the products of
// inertia). When s belongs to a body whose centre of gravity lies at a, the result is its
// tensor about the point relative to which the centre lies at b. Each entry is the bracket
// times m plus the entry of s. An s of an order other than 3 throws VecMatException "Cannot
// add triangular matrices".
SymmetricMatrix ShiftInertiaTensor(const Point3& a, const Point3& b, double m,
                                   const SymmetricMatrix& s);

}  // namespace Pelmor
