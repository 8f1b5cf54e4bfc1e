#pragma once

#include <array>

#include "massprops/matrix/Matrix.h"
#include "massprops/matrix/Vector.h"

namespace Pelmor {

// Moments of masses lumped at integration points: point i has the coordinates of row i of
// `points` (columns x, y, z) and the mass masses(i). Sums run over the points in order from 0.
// The shell and solid elements hand their per-point data here.
class PointSums {
  public:
    // The two axes other than `axis`, in ascending order: (2, 3), (1, 3), (1, 2).
    static std::array<int, 2> OtherAxes(int axis) { return {axis == 1 ? 2 : 1, axis == 3 ? 2 : 3}; }

    // Σ x_c · m (coordinate: 1 x, 2 y, 3 z).
    static double FirstMoment(const Matrix& points, const Vector& masses, int coordinate);
    // Σ (sum of the squares of the two coordinates other than axis) · m.
    static double SecondMoment(const Matrix& points, const Vector& masses, int axis);
    // Σ m · x_i · x_j.
    static double Product(const Matrix& points, const Vector& masses, int i, int j);
};

}  // namespace Pelmor
