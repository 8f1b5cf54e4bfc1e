#include "massprops/elements/FiniteElement2D.h"

#include "massprops/elements/PointSums.h"
#include "massprops/matrix/FemPropException.h"

namespace Pelmor {

FiniteElement2D::FiniteElement2D(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                                 const std::vector<Point3>& coordinates,
                                 const std::vector<double>& thicknesses, double density,
                                 double nonstructuralMassPerArea)
    : FiniteElement(nodeIds, density),
      shapes(&shapes),
      thicknesses(thicknesses),
      nonstructuralMassPerArea(nonstructuralMassPerArea) {
    FemPropException::Check(shapes.Fits(nodeIds), "Invalid node ids");
    const int given = static_cast<int>(thicknesses.size());
    FemPropException::Check(given == 1 || (given > 1 && given >= shapes.CornerCount()),
                            "Invalid thicknesses");
    SetNodeCoordinates(coordinates);
}

double FiniteElement2D::StructuralMass() {
    return Volume() * Density();
}

double FiniteElement2D::NonstructuralMass() {
    return Area() * nonstructuralMassPerArea;
}

double FiniteElement2D::Area() {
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

double FiniteElement2D::Volume() {
    if (volume > 0.0) {
        return volume;
    }
    NeedPoints();
    const IntegrationLevel& level = IntegrationPoints();
    double sum = 0.0;
    for (int i = 1; i <= level.count; ++i) {
        sum += level(i).weight * pointThicknesses(i) * pointJacobians(i);
    }
    if (sum > 0.0) {
        volume = sum;
    }
    return sum;
}

void FiniteElement2D::ResetCaches() {
    area = 0.0;
    volume = 0.0;
    pointThicknesses = Vector();
    pointJacobians = Vector();
    pointCoordinates = Matrix();
    pointMasses = Vector();
}

int FiniteElement2D::NumCornerNodes() const {
    return shapes->CornerCount();
}

Vector FiniteElement2D::CornerShapeFunctions(double xi, double eta) const {
    Vector values(NumCornerNodes());
    for (int k = 1; k <= NumCornerNodes(); ++k) {
        values(k) = shapes->CornerValue(k, xi, eta, 0.0);
    }
    return values;
}

Vector FiniteElement2D::ShapeFunctions(double xi, double eta) const {
    return Shape(xi, eta).Values();
}

Vector FiniteElement2D::ShapeDerivativesXi(double xi, double eta) const {
    return Shape(xi, eta).DerivativesXi();
}

Vector FiniteElement2D::ShapeDerivativesEta(double xi, double eta) const {
    return Shape(xi, eta).DerivativesEta();
}

double FiniteElement2D::SurfaceJacobian(double xi, double eta) const {
    return Shape(xi, eta).SurfaceJacobian(NodeCoordinates());
}

double FiniteElement2D::Thickness(double xi, double eta) const {
    if (thicknesses.size() < 2) {
        return thicknesses.front();
    }
    double t = 0.0;
    for (int k = 1; k <= NumCornerNodes(); ++k) {
        t += shapes->CornerValue(k, xi, eta, 0.0) * thicknesses[k - 1];
    }
    return t;
}

void FiniteElement2D::EvaluatePoints() {
    const IntegrationLevel& level = IntegrationPoints();
    const int p = level.count;
    // Filled aside and kept only when every point has passed.
    Vector jacobians(p);
    Vector pointT(p);
    Matrix coordinates(p, 3);
    Vector masses(p);
    const double rho = Density();
    for (int i = 1; i <= p; ++i) {
        const IntegrationPoint& at = level(i);
        const PackedShape shape = Shape(at.xi, at.eta);
        const Point3 x = shape.Interpolate(NodeCoordinates());
        for (int c = 1; c <= 3; ++c) {
            coordinates(i, c) = x[c - 1];
        }
        jacobians(i) = shape.SurfaceJacobian(NodeCoordinates());
        pointT(i) = Thickness(at.xi, at.eta);
        masses(i) = (rho * pointT(i) + nonstructuralMassPerArea) * at.weight * jacobians(i);
    }
    pointJacobians = jacobians;
    pointThicknesses = pointT;
    pointCoordinates = coordinates;
    pointMasses = masses;
}

double FiniteElement2D::ComputeFirstMoment(int coordinate) {
    NeedPoints();
    return PointSums::FirstMoment(pointCoordinates, pointMasses, coordinate);
}

double FiniteElement2D::ComputeSecondMoment(int axis) {
    NeedPoints();
    return PointSums::SecondMoment(pointCoordinates, pointMasses, axis);
}

double FiniteElement2D::ComputeProductOfInertia(int i, int j) {
    NeedPoints();
    return PointSums::Product(pointCoordinates, pointMasses, i, j);
}

PackedShape FiniteElement2D::Shape(double xi, double eta) const {
    PackedShape shape;
    shapes->Evaluate(NodeIds(), xi, eta, 0.0, shape);
    return shape;
}

void FiniteElement2D::NeedPoints() {
    if (pointJacobians.Empty()) {
        EvaluatePoints();
    }
}

}  // namespace Pelmor
