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

// Base of the axisymmetric elements: a plane section that stands for the solid of revolution it
// sweeps about an axis lying in its plane. Shape functions and node slots are the shell
// triangle's and quadrilateral's.
//
// Plane: 1 the x-y plane, 2 the x-z plane, 3 the y-z plane. Axis: 1 x, 2 y, 3 z. The radial
// coordinate r, the distance from the axis, is the plane's other coordinate:
//
//   plane   axis   r          plane   axis   r          plane   axis   r
//   1       1      y          2       1      z          3       2      z
//   1       2      x          2       3      x          3       3      y
//
// Every other pair throws FemPropException "Invalid Axisymmetric element plane/axis", from the
// first query that needs r (Volume, SecondMoment, the first moment along the axis), never from
// the constructor, Area, the other first moments or ProductOfInertia.
//
// Sums over the points of the current level (ρ the density, w the weight, |J| the section's
// surface Jacobian, x the coordinates, a the axis), integrals over the full revolution:
//   Area                 Σ w·|J|, the section's area; cached once greater than 0
//   Volume               Σ r·2π·w·|J|; cached once greater than 0
//   StructuralMass       Volume·ρ
//   FirstMoment          along the axis Σ ρ·2π·w·x_a·r·|J|; across it 0, without evaluation
//   SecondMoment(k)      Σ w·ρ·|J|·r·(T_e + T_f) over the two other axes e, f, where
//                        T = 2π·x_a² for the axis of revolution and π·r² for an axis across it
//   ProductOfInertia     0: the solid's products about axes through the origin vanish
// The centre of gravity lies on the axis. A surface Jacobian whose determinant is negative or
// not a number throws FemPropException "Invalid Jacobian", as for the shells.
//
// Construction: node ids as for the shells ("Invalid node ids"); plane and axis are kept
// unchecked.
class FiniteElementAxi3D : public FiniteElement {
  public:
    double StructuralMass() override;
    double Volume() override;
    double Area() override;
    void ResetCaches() override;

    // One value per present node, in slot order (see ShapeFunctionSet).
    virtual Vector ShapeFunctions(double xi, double eta) const;
    virtual Vector ShapeDerivativesXi(double xi, double eta) const;
    virtual Vector ShapeDerivativesEta(double xi, double eta) const;

    int Plane() const { return plane; }
    int Axis() const { return axis; }
    // The coordinate that measures the distance from the axis (table above).
    int RadialIndex() const;
    // Fills the per-point data of the current level.
    void EvaluatePoints();

  protected:
    FiniteElementAxi3D(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                       const std::vector<Point3>& coordinates, double density, int plane, int axis);

    double ComputeFirstMoment(int coordinate) override;
    double ComputeSecondMoment(int axis) override;
    double ComputeProductOfInertia(int i, int j) override;

  private:
    PackedShape Shape(double xi, double eta) const;
    // Evaluates the points when they are missing.
    void NeedPoints();

    const ShapeFunctionSet* shapes;
    double volume = 0.0;
    double area = 0.0;
    int plane;
    int axis;
    PointData points;
};

}  // namespace Pelmor
