#include "massprops/elements/FiniteElementAxi3D.h"

#include <array>

#include "massprops/elements/PointSums.h"
#include "massprops/matrix/FemPropException.h"

namespace Pelmor {

namespace {

const double kPi = 3.14159265358979323846;

struct RadialRow {
    int plane;
    int axis;
    int radial;
};

const RadialRow kRadialRows[] = {{1, 1, 2}, {1, 2, 1}, {2, 1, 3}, {2, 3, 1}, {3, 2, 3}, {3, 3, 2}};

}  // namespace

FiniteElementAxi3D::FiniteElementAxi3D(const ShapeFunctionSet& shapes,
                                       const std::vector<int>& nodeIds,
                                       const std::vector<Point3>& coordinates, double density,
                                       int plane, int axis)
    : FiniteElement(nodeIds, density), shapes(&shapes), plane(plane), axis(axis) {
    FemPropException::Check(shapes.Fits(nodeIds), "Invalid node ids");
    SetNodeCoordinates(coordinates);
}

double FiniteElementAxi3D::StructuralMass() {
    return Volume() * Density();
}

double FiniteElementAxi3D::Area() {
    if (area > 0.0) {
        return area;
    }
    NeedPoints();
    const IntegrationLevel& level = IntegrationPoints();
    double sum = 0.0;
    for (int i = 1; i <= level.count; ++i) {
        sum += level(i).weight * pointJacobians(i);
    }
    if (sum > 0.0) {
        area = sum;
    }
    return sum;
}

double FiniteElementAxi3D::Volume() {
    if (volume > 0.0) {
        return volume;
    }
    NeedPoints();
    const int r = RadialIndex();
    const IntegrationLevel& level = IntegrationPoints();
    double sum = 0.0;
    for (int i = 1; i <= level.count; ++i) {
        sum += pointCoordinates(i, r) * 2.0 * kPi * level(i).weight * pointJacobians(i);
    }
    if (sum > 0.0) {
        volume = sum;
    }
    return sum;
}

void FiniteElementAxi3D::ResetCaches() {
    volume = 0.0;
    area = 0.0;
    pointJacobians = Vector();
    pointCoordinates = Matrix();
}

Vector FiniteElementAxi3D::ShapeFunctions(double xi, double eta) const {
    return Shape(xi, eta).Values();
}

Vector FiniteElementAxi3D::ShapeDerivativesXi(double xi, double eta) const {
    return Shape(xi, eta).DerivativesXi();
}

Vector FiniteElementAxi3D::ShapeDerivativesEta(double xi, double eta) const {
    return Shape(xi, eta).DerivativesEta();
}

int FiniteElementAxi3D::RadialIndex() const {
    for (const RadialRow& row : kRadialRows) {
        if (row.plane == plane && row.axis == axis) {
            return row.radial;
        }
    }
    throw FemPropException("Invalid Axisymmetric element plane/axis");
}

void FiniteElementAxi3D::EvaluatePoints() {
    const IntegrationLevel& level = IntegrationPoints();
    const int p = level.count;
    // Filled aside and kept only when every point has passed.
    Vector jacobians(p);
    Matrix coordinates(p, 3);
    for (int i = 1; i <= p; ++i) {
        const IntegrationPoint& at = level(i);
        const PackedShape shape = Shape(at.xi, at.eta);
        const Point3 x = shape.Interpolate(NodeCoordinates());
        for (int c = 1; c <= 3; ++c) {
            coordinates(i, c) = x[c - 1];
        }
        jacobians(i) = shape.SurfaceJacobian(NodeCoordinates());
    }
    pointJacobians = jacobians;
    pointCoordinates = coordinates;
}

double FiniteElementAxi3D::ComputeFirstMoment(int coordinate) {
    if (coordinate != axis) {
        return 0.0;
    }
    NeedPoints();
    const int r = RadialIndex();
    const IntegrationLevel& level = IntegrationPoints();
    const double rho = Density();
    double sum = 0.0;
    for (int i = 1; i <= level.count; ++i) {
        sum += rho * 2.0 * kPi * level(i).weight * pointCoordinates(i, coordinate) *
               pointCoordinates(i, r) * pointJacobians(i);
    }
    return sum;
}

double FiniteElementAxi3D::ComputeSecondMoment(int about) {
    NeedPoints();
    const int r = RadialIndex();
    const std::array<int, 2> other = PointSums::OtherAxes(about);
    const IntegrationLevel& level = IntegrationPoints();
    const double rho = Density();
    double sum = 0.0;
    for (int i = 1; i <= level.count; ++i) {
        const double radius = pointCoordinates(i, r);
        const double alongAxis = pointCoordinates(i, axis);
        double terms = 0.0;
        for (int m : other) {
            terms += m == axis ? 2.0 * kPi * alongAxis * alongAxis : kPi * radius * radius;
        }
        sum += level(i).weight * rho * pointJacobians(i) * radius * terms;
    }
    return sum;
}

double FiniteElementAxi3D::ComputeProductOfInertia(int, int) {
    return 0.0;
}

PackedShape FiniteElementAxi3D::Shape(double xi, double eta) const {
    PackedShape shape;
    shapes->Evaluate(NodeIds(), xi, eta, 0.0, shape);
    return shape;
}

void FiniteElementAxi3D::NeedPoints() {
    if (pointJacobians.Empty()) {
        EvaluatePoints();
    }
}

}  // namespace Pelmor
