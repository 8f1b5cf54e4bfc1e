/*
 * Integrates volume and moments of a solid over the points of the current level. EvaluatePoints
 * produces positions, determinants, the volume and the point masses in one pass, and the first
 * query that needs them triggers it through NeedPoints. Mass follows from the volume and the
 * density, and the moments are sums over the point masses, kept afterwards by the base class.
 */
#include "massprops/elements/FiniteElement3D.h"

#include "massprops/matrix/FemPropException.h"

namespace Pelmor {

FiniteElement3D::FiniteElement3D(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                                 const std::vector<Point3>& coordinates, double density)
    : FiniteElement(nodeIds, density), shapes(&shapes) {
    // Checks the node slots before any coordinates are copied.
    FemPropException::Check(shapes.Fits(nodeIds), "Invalid node ids");
    SetNodeCoordinates(coordinates);
}

double FiniteElement3D::StructuralMass() {
    return Volume() * Density();
}

double FiniteElement3D::Volume() {
    // The presence of points, not the value of the volume, decides whether to evaluate, so a
    // computed volume of 0 is returned without another pass.
    NeedPoints();
    return volume;
}

void FiniteElement3D::ResetCaches() {
    volume = 0.0;
    // Clearing the points is what makes the next query evaluate again; the volume and masses
    // belong to the same pass and go with them.
    points.Clear();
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
    // A working matrix for the call, discarded on return; only the determinant is passed on.
    Matrix jacobian(3, 3);
    return Shape(xi, eta, zeta).SolidJacobian(NodeCoordinates(), jacobian);
}

void FiniteElement3D::EvaluatePoints() {
    const IntegrationLevel& level = IntegrationPoints();
    // Filled aside and kept only when every point has passed.
    PointData evaluated;
    evaluated.EvaluateSolid(*shapes, NodeIds(), NodeCoordinates(), level);
    Vector masses(level.count);
    for (int i = 1; i <= level.count; ++i) {
        // Density 2, weight 1 and determinant 0.125 make a point mass of 0.25.
        masses(i) = Density() * level(i).weight * evaluated.Jacobian(i);
    }
    // Summed from the new data, since the member still holds the old points until the next
    // statement.
    volume = evaluated.Integrate(level);
    points = evaluated;
    pointMasses = masses;
}

double FiniteElement3D::ComputeFirstMoment(int coordinate) {
    NeedPoints();
    return points.FirstMoment(pointMasses, coordinate);
}

double FiniteElement3D::ComputeSecondMoment(int axis) {
    NeedPoints();
    return points.SecondMoment(pointMasses, axis);
}

double FiniteElement3D::ComputeProductOfInertia(int i, int j) {
    NeedPoints();
    return points.Product(pointMasses, i, j);
}

PackedShape FiniteElement3D::Shape(double xi, double eta, double zeta) const {
    // A local result for each call keeps these queries const and leaves the stored points
    // untouched.
    PackedShape shape;
    shapes->Evaluate(NodeIds(), xi, eta, zeta, shape);
    return shape;
}

void FiniteElement3D::NeedPoints() {
    if (points.Empty()) {
        EvaluatePoints();
    }
}

}  // namespace Pelmor
