#pragma once

#include <vector>

#include "massprops/elements/FiniteElement.h"
#include "massprops/elements/PackedShape.h"
#include "massprops/elements/PointData.h"
#include "massprops/elements/ShapeFunctionSet.h"
#include "massprops/matrix/Matrix.h"
#include "massprops/matrix/Point3.h"
#include "massprops/matrix/Vector.h"

namespace Pelmor {

// Base of the shell elements: a surface in space with a thickness and a nonstructural mass per
// unit area. The mass lies on the reference surface: the thickness scales the mass per area and
// nothing else, so the second moments and products carry no term for the spread of the mass
// through the thickness.
//
// Thickness: one value for the whole element, or one value per corner (at least as many values
// as corners; values beyond the corners are not used), interpolated with the plain corner
// functions. Mid-side nodes carry no thickness.
//
// Per point of the current level (ρ the density, μ the nonstructural mass per area, w the
// weight, t the thickness, |J| the surface Jacobian, x the coordinates):
//   Area                 Σ w·|J|            cached once greater than 0
//   Volume               Σ w·t·|J|          cached once greater than 0
//   StructuralMass       Volume·ρ
//   NonstructuralMass    Area·μ
//   moments              over the point masses (ρ·t + μ)·w·|J|
// The per-point data (coordinates, Jacobians, thicknesses) are evaluated once per level, on the
// first query that needs them. A surface Jacobian whose determinant is negative or not a number
// throws FemPropException "Invalid Jacobian" from that query; the element then keeps no
// per-point data, so every later query throws the same.
//
// Construction: node ids whose corner slots are not all above 0, or that have more entries than
// the kind has slots, throw FemPropException "Invalid node ids"; a thickness list that is empty
// or holds more than one value but fewer than the corners throws "Invalid thicknesses".
class FiniteElement2D : public FiniteElement {
  public:
    double StructuralMass() override;
    double NonstructuralMass() override;
    double Volume() override;
    double Area() override;
    void ResetCaches() override;

    // 4 for the quadrilateral, 3 for the triangle.
    virtual int NumCornerNodes() const;
    // The plain corner functions alone, one per corner.
    virtual Vector CornerShapeFunctions(double xi, double eta) const;
    // One value per present node, in slot order (see ShapeFunctionSet).
    virtual Vector ShapeFunctions(double xi, double eta) const;
    virtual Vector ShapeDerivativesXi(double xi, double eta) const;
    virtual Vector ShapeDerivativesEta(double xi, double eta) const;

    // The area of the surface per unit of ξη, whichever way the nodes run.
    double SurfaceJacobian(double xi, double eta) const;
    double Thickness(double xi, double eta) const;
    // Fills the per-point data of the current level.
    void EvaluatePoints();

  protected:
    FiniteElement2D(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                    const std::vector<Point3>& coordinates, const std::vector<double>& thicknesses,
                    double density, double nonstructuralMassPerArea);

    double ComputeFirstMoment(int coordinate) override;
    double ComputeSecondMoment(int axis) override;
    double ComputeProductOfInertia(int i, int j) override;

  private:
    PackedShape Shape(double xi, double eta) const;
    // Evaluates the points when they are missing.
    void NeedPoints();

    const ShapeFunctionSet* shapes;
    std::vector<double> thicknesses;
    double nonstructuralMassPerArea;
    double area = 0.0;
    double volume = 0.0;
    PointData points;
    Vector pointThicknesses;
    // (ρ·t + μ)·w·|J| per point: the mass each point stands for.
    Vector pointMasses;
};

}  // namespace Pelmor
