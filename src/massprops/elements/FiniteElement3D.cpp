#include "massprops/elements/FiniteElement3D.h"

#include "massprops/elements/PointSums.h"
#include "massprops/matrix/FemPropException.h"

namespace Pelmor {

FiniteElement3D::FiniteElement3D(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                                 const std::vector<Point3>& coordinates, double density)
    : FiniteElement(nodeIds, density), shapes(&shapes) {
    FemPropException::Check(shapes.Fits(nodeIds), "Invalid node ids");
    SetNodeCoordinates(coordinates);
}

double FiniteElement3D::StructuralMass() {
    return Volume() * Density();
}

double FiniteElement3D::Volume() {
    NeedPoints();
    return volume;
}

void FiniteElement3D::ResetCaches() {
    volume = 0.0;
    pointDeterminants = Vector();
    pointCoordinates = Matrix();
    pointMasses = Vector();
}

Vector FiniteElement3D::ShapeFunctions(double xi, double eta, double zeta) const {
    return Shape(xi, eta, zeta).Values();
}

Vector FiniteElement3D::ShapeDerivativesXi(double xi, double eta, double zeta) const {
    return Shape(xi, eta, zeta).DerivativesXi();
}

Vector FiniteElement3D::ShapeDerivativesEta(double xi, double eta, double zeta) const {
    return Shape(xi, eta, zeta).DerivativesEta();
}

Vector FiniteElement3D::ShapeDerivativesZeta(double xi, double eta, double zeta) const {
    return Shape(xi, eta, zeta).DerivativesZeta();
}

double FiniteElement3D::SolidJacobian(double xi, double eta, double zeta) const {
    Matrix jacobian(3, 3);
    return Shape(xi, eta, zeta).SolidJacobian(NodeCoordinates(), jacobian);
}

void FiniteElement3D::EvaluatePoints() {
    const IntegrationLevel& level = IntegrationPoints();
    const int p = level.count;
    // Filled aside and kept only when every point has passed.
    Vector determinants(p);
    Matrix coordinates(p, 3);
    Vector masses(p);
    Matrix jacobian(3, 3);
    double sum = 0.0;
    const double rho = Density();
    for (int i = 1; i <= p; ++i) {
        const IntegrationPoint& at = level(i);
        const PackedShape shape = Shape(at.xi, at.eta, at.zeta);
        const Point3 x = shape.Interpolate(NodeCoordinates());
        for (int c = 1; c <= 3; ++c) {
            coordinates(i, c) = x[c - 1];
        }
        determinants(i) = shape.SolidJacobian(NodeCoordinates(), jacobian);
        sum += at.weight * determinants(i);
        masses(i) = rho * at.weight * determinants(i);
    }
    volume = sum;
    pointDeterminants = determinants;
    pointCoordinates = coordinates;
    pointMasses = masses;
}

double FiniteElement3D::ComputeFirstMoment(int coordinate) {
    NeedPoints();
    return PointSums::FirstMoment(pointCoordinates, pointMasses, coordinate);
}

double FiniteElement3D::ComputeSecondMoment(int axis) {
    NeedPoints();
    return PointSums::SecondMoment(pointCoordinates, pointMasses, axis);
}

double FiniteElement3D::ComputeProductOfInertia(int i, int j) {
    NeedPoints();
    return PointSums::Product(pointCoordinates, pointMasses, i, j);
}

PackedShape FiniteElement3D::Shape(double xi, double eta, double zeta) const {
    PackedShape shape;
    shapes->Evaluate(NodeIds(), xi, eta, zeta, shape);
    return shape;
}

void FiniteElement3D::NeedPoints() {
    if (pointDeterminants.Empty()) {
        EvaluatePoints();
    }
}

}  // namespace Pelmor
