/*
 * Computes the position and Jacobian of each integration point of an element, then reduces them to
 * weighted integrals and to moments of lumped masses. Both public evaluations run through one
 * template and differ only in the Jacobian callback they hand it. The sums read what the last
 * evaluation stored and take their length from Count(), so an evaluation comes first. The level is
 * not stored, so Integrate needs the same one again.
 */
#include "massprops/elements/PointData.h"

namespace Pelmor {

template <class JacobianAt>
void PointData::Evaluate(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                         const Matrix& nodes, const IntegrationLevel& level,
                         JacobianAt jacobianAt) {
    // Has to outlive atPoints: once the shared shape cache is full, AtPoints fills scratch and
    // returns a reference to it instead of to a cache entry.
    std::vector<PackedShape> scratch;
    const std::vector<PackedShape>& atPoints = shapes.AtPoints(nodeIds, level, scratch);
    const int p = level.count;
    // Filled aside and kept only when every point has passed.
    Vector pointJacobians(p);
    Matrix pointCoordinates(p, 3);
    for (int i = 1; i <= p; ++i) {
        const PackedShape& shape = atPoints[i - 1];
        const Point3 x = shape.Interpolate(nodes);
        for (int c = 1; c <= 3; ++c) {
            pointCoordinates(i, c) = x[c - 1];
        }
        pointJacobians(i) = jacobianAt(shape);
    }
    jacobians = pointJacobians;
    coordinates = pointCoordinates;
}

void PointData::EvaluateSurface(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                                const Matrix& nodes, const IntegrationLevel& level) {
    Evaluate(shapes, nodeIds, nodes, level,
             [&](const PackedShape& shape) { return shape.SurfaceJacobian(nodes); });
}

void PointData::EvaluateSolid(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                              const Matrix& nodes, const IntegrationLevel& level) {
    // One work matrix, captured by reference, serves the Jacobian call of every point.
    Matrix jacobian(3, 3);
    Evaluate(shapes, nodeIds, nodes, level,
             [&](const PackedShape& shape) { return shape.SolidJacobian(nodes, jacobian); });
}

void PointData::Clear() {
    jacobians = Vector();
    coordinates = Matrix();
}

double PointData::Integrate(const IntegrationLevel& level) const {
    double sum = 0.0;
    // Bounded by the stored points, not by level.count; with no data the loop is skipped and the
    // result is 0.
    for (int i = 1; i <= Count(); ++i) {
        sum += level(i).weight * jacobians(i);
    }
    return sum;
}

double PointData::Integrate(const IntegrationLevel& level, const Vector& factors) const {
    double sum = 0.0;
    for (int i = 1; i <= Count(); ++i) {
        sum += level(i).weight * factors(i) * jacobians(i);
    }
    return sum;
}

// Neither weights nor Jacobians enter here, so masses must already include them. Columns are
// numbered from 1, but the raw pointers are indexed from 0.
double PointData::FirstMoment(const Vector& masses, int coordinate) const {
    const double* x = coordinates.Column(coordinate);
    const double* m = masses.Data();
    double sum = 0.0;
    for (int i = 0; i < Count(); ++i) {
        sum += x[i] * m[i];
    }
    return sum;
}

double PointData::SecondMoment(const Vector& masses, int axis) const {
    // For axis 2 this gives columns 1 and 3: a point (1, 2, 3) of mass 2 adds (1 + 9) · 2 = 20.
    const std::array<int, 2> other = OtherAxes(axis);
    const double* xe = coordinates.Column(other[0]);
    const double* xf = coordinates.Column(other[1]);
    const double* m = masses.Data();
    double sum = 0.0;
    for (int i = 0; i < Count(); ++i) {
        sum += (xe[i] * xe[i] + xf[i] * xf[i]) * m[i];
    }
    return sum;
}

// Here i and j choose coordinate columns and p runs over the points; the sum keeps its plain sign,
// and i equal to j gives a sum of squares.
double PointData::Product(const Vector& masses, int i, int j) const {
    const double* xi = coordinates.Column(i);
    const double* xj = coordinates.Column(j);
    const double* m = masses.Data();
    double sum = 0.0;
    for (int p = 0; p < Count(); ++p) {
        sum += m[p] * xi[p] * xj[p];
    }
    return sum;
}

}  // namespace Pelmor
