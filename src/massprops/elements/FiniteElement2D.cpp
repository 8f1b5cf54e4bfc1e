/*
 * Integrates area, volume and moments of a shell over the points of the current level. The first
 * query that needs points runs EvaluatePoints, which stores positions, Jacobians, thicknesses and
 * point masses; later queries only sum over them. Area and volume are kept here, while the moments
 * are kept by the base class. ResetCaches returns all of this to the unevaluated state when the
 * level changes.
 */
#include "massprops/elements/FiniteElement2D.h"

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
    // An empty list fails both halves. With four corners, 1 value or 4 and more pass, while 2 or 3
    // are refused; Thickness relies on this when it indexes by corner.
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
    // The sum runs only while no positive area is kept, so an area of 0 is summed again on each
    // query.
    return PointData::KeptWhilePositive(area, [this] {
        NeedPoints();
        return points.Integrate(IntegrationPoints());
    });
}

double FiniteElement2D::Volume() {
    return PointData::KeptWhilePositive(volume, [this] {
        NeedPoints();
        return points.Integrate(IntegrationPoints(), pointThicknesses);
    });
}

void FiniteElement2D::ResetCaches() {
    // Zero stands for "not computed" in Area and Volume, so both must return to it with the
    // points.
    area = 0.0;
    volume = 0.0;
    // NeedPoints looks at the points alone, so the thicknesses and masses are dropped along with
    // them and refilled in the same pass.
    points.Clear();
    pointThicknesses = Vector();
    pointMasses = Vector();
}

int FiniteElement2D::NumCornerNodes() const {
    return shapes->CornerCount();
}

Vector FiniteElement2D::CornerShapeFunctions(double xi, double eta) const {
    Vector values(NumCornerNodes());
    for (int k = 1; k <= NumCornerNodes(); ++k) {
        // The third coordinate is fixed at 0 because a surface has only ξ and η.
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
    // A single value applies everywhere and needs no interpolation.
    if (thicknesses.size() < 2) {
        return thicknesses.front();
    }
    double t = 0.0;
    for (int k = 1; k <= NumCornerNodes(); ++k) {
        // At the centre of a quadrilateral each corner function is 1/4, so corner thicknesses 1,
        // 1, 3, 3 give 2.
        t += shapes->CornerValue(k, xi, eta, 0.0) * thicknesses[k - 1];
    }
    return t;
}

void FiniteElement2D::EvaluatePoints() {
    const IntegrationLevel& level = IntegrationPoints();
    // Filled aside and kept only when every point has passed.
    PointData evaluated;
    evaluated.EvaluateSurface(*shapes, NodeIds(), NodeCoordinates(), level);
    Vector thickness(level.count);
    Vector masses(level.count);
    for (int i = 1; i <= level.count; ++i) {
        const IntegrationPoint& at = level(i);
        thickness(i) = Thickness(at.xi, at.eta);
        // With density 2, thickness 0.5, nonstructural mass 1 per area, weight 1 and Jacobian 3,
        // the point stands for (2·0.5 + 1)·1·3 = 6.
        masses(i) = (Density() * thickness(i) + nonstructuralMassPerArea) * at.weight *
                    evaluated.Jacobian(i);
    }
    points = evaluated;
    pointThicknesses = thickness;
    pointMasses = masses;
}

// The three moment operations differ only in the sum taken over the same point masses, which
// already include the nonstructural share.
double FiniteElement2D::ComputeFirstMoment(int coordinate) {
    NeedPoints();
    return points.FirstMoment(pointMasses, coordinate);
}

double FiniteElement2D::ComputeSecondMoment(int axis) {
    NeedPoints();
    return points.SecondMoment(pointMasses, axis);
}

double FiniteElement2D::ComputeProductOfInertia(int i, int j) {
    NeedPoints();
    return points.Product(pointMasses, i, j);
}

// Evaluates afresh on each call, so asking for values and both derivatives at one place costs
// three evaluations.
PackedShape FiniteElement2D::Shape(double xi, double eta) const {
    PackedShape shape;
    shapes->Evaluate(NodeIds(), xi, eta, 0.0, shape);
    return shape;
}

void FiniteElement2D::NeedPoints() {
    if (points.Empty()) {
        EvaluatePoints();
    }
}

}  // namespace Pelmor
