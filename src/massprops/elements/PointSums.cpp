/*
 * Reduces a table of point coordinates and a matching list of masses to first moments, second
 * moments and products, keeping no state between calls. The mass list sets the number of terms, so
 * the table needs at least as many rows.
 */
#include "massprops/elements/PointSums.h"

namespace Pelmor {

double PointSums::FirstMoment(const Matrix& points, const Vector& masses, int coordinate) {
    const double* x = points.Column(coordinate);
    const double* m = masses.Data();
    double sum = 0.0;
    for (int i = 0; i < masses.Size(); ++i) {
        sum += x[i] * m[i];
    }
    return sum;
}

double PointSums::SecondMoment(const Matrix& points, const Vector& masses, int axis) {
    // Axis 3 selects x and y: a point (3, 4, z) of mass 2 adds (9 + 16) · 2 = 50, whatever z is.
    const std::array<int, 2> other = OtherAxes(axis);
    const double* xe = points.Column(other[0]);
    const double* xf = points.Column(other[1]);
    const double* m = masses.Data();
    double sum = 0.0;
    for (int i = 0; i < masses.Size(); ++i) {
        sum += (xe[i] * xe[i] + xf[i] * xf[i]) * m[i];
    }
    return sum;
}

double PointSums::Product(const Matrix& points, const Vector& masses, int i, int j) {
    const double* xi = points.Column(i);
    const double* xj = points.Column(j);
    const double* m = masses.Data();
    double sum = 0.0;
    for (int p = 0; p < masses.Size(); ++p) {
        sum += m[p] * xi[p] * xj[p];
    }
    return sum;
}

}  // namespace Pelmor
