/*
 * Computes the properties of a body of revolution from integration points on its flat section.
 * Each point stands for a full ring, so volume, mass and moments carry the ring's circumference or
 * the integral of a squared coordinate around it, while Area stays that of the section. The plane
 * and axis given at construction decide which coordinate is the radius. Points are evaluated on
 * first need and dropped when the level changes; no point masses are stored, so each sum builds
 * its ring masses itself.
 */
#include "massprops/elements/FiniteElementAxi3D.h"

#include <array>

#include "massprops/elements/PointData.h"
#include "massprops/matrix/FemPropException.h"

namespace Pelmor {

namespace {

const double kPi = 3.14159265358979323846;

struct RadialRow {
    int plane;
    int axis;
    int radial;
};

// Each plane value pairs two coordinates, and whichever is not the axis is the radius: plane 2
// with axis 3 gives radial 1, so x is the radius of a body turned about z.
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
    return PointData::KeptWhilePositive(area, [this] {
        NeedPoints();
        return points.Integrate(IntegrationPoints());
    });
}

double FiniteElementAxi3D::Volume() {
    return PointData::KeptWhilePositive(volume, [this] {
        NeedPoints();
        const int r = RadialIndex();
        const IntegrationLevel& level = IntegrationPoints();
        double sum = 0.0;
        for (int i = 1; i <= points.Count(); ++i) {
            // A point at radius 2 with weight times Jacobian 0.5 sweeps 2·2π·0.5 = 2π of volume.
            sum += points.Coordinate(i, r) * 2.0 * kPi * level(i).weight * points.Jacobian(i);
        }
        return sum;
    });
}

void FiniteElementAxi3D::ResetCaches() {
    // Zero makes Area and Volume compute again on their next query.
    volume = 0.0;
    area = 0.0;
    points.Clear();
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

// The pair is looked up when a query needs the radius, so one outside the table, such as plane 1
// with axis 3, throws from that query. Area does not ask for the radius and is unaffected.
int FiniteElementAxi3D::RadialIndex() const {
    for (const RadialRow& row : kRadialRows) {
        if (row.plane == plane && row.axis == axis) {
            return row.radial;
        }
    }
    throw FemPropException("Invalid Axisymmetric element plane/axis");
}

void FiniteElementAxi3D::EvaluatePoints() {
    points.EvaluateSurface(*shapes, NodeIds(), NodeCoordinates(), IntegrationPoints());
}

double FiniteElementAxi3D::ComputeFirstMoment(int coordinate) {
    // Around a full ring the moments across the axis cancel, so only the coordinate along the axis
    // has a first moment.
    if (coordinate != axis) {
        return 0.0;
    }
    NeedPoints();
    const int r = RadialIndex();
    const IntegrationLevel& level = IntegrationPoints();
    const double rho = Density();
    double sum = 0.0;
    for (int i = 1; i <= points.Count(); ++i) {
        sum += rho * 2.0 * kPi * level(i).weight * points.Coordinate(i, coordinate) *
               points.Coordinate(i, r) * points.Jacobian(i);
    }
    return sum;
}

// The moment about an axis sums the squares of the two other coordinates, each integrated around
// the ring. A coordinate along the axis is constant there and gives 2π·a²; one across it varies as
// radius times a cosine or sine, whose square integrates to π·r².
double FiniteElementAxi3D::ComputeSecondMoment(int about) {
    NeedPoints();
    const int r = RadialIndex();
    const std::array<int, 2> other = PointData::OtherAxes(about);
    const IntegrationLevel& level = IntegrationPoints();
    const double rho = Density();
    double sum = 0.0;
    for (int i = 1; i <= points.Count(); ++i) {
        const double radius = points.Coordinate(i, r);
        const double alongAxis = points.Coordinate(i, axis);
        double terms = 0.0;
        for (int m : other) {
            // With radius 2 and axial position 3, the terms about the body's axis are 4π + 4π =
            // 8π, and about an axis across it 18π + 4π = 22π.
            terms += m == axis ? 2.0 * kPi * alongAxis * alongAxis : kPi * radius * radius;
        }
        // The extra radius turns an angle into arc length, so the terms must not include it
        // already.
        sum += level(i).weight * rho * points.Jacobian(i) * radius * terms;
    }
    return sum;
}

// Each product has at least one factor across the axis, which averages to 0 over the full turn, or
// two whose sine and cosine cancel. Equal indexes are refused by ProductOfInertia beforehand.
double FiniteElementAxi3D::ComputeProductOfInertia(int, int) {
    return 0.0;
}

PackedShape FiniteElementAxi3D::Shape(double xi, double eta) const {
    PackedShape shape;
    shapes->Evaluate(NodeIds(), xi, eta, 0.0, shape);
    return shape;
}

void FiniteElementAxi3D::NeedPoints() {
    if (points.Empty()) {
        EvaluatePoints();
    }
}

}  // namespace Pelmor
