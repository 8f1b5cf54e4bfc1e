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

// Base of the solid elements: a volume filled with material of one density.
//
// Per point of the current level (ρ the density, w the weight, det the Jacobian determinant,
// x the coordinates):
//   Volume               Σ w·det
//   StructuralMass       Volume·ρ
//   NonstructuralMass, Area, Length    0
//   moments              over the point masses ρ·w·det
// The per-point data (coordinates, determinants, the volume) are evaluated once per level, on
// the first query that needs them. A negative determinant at any point throws FemPropException
// "Invalid Jacobian" from that query (the element then keeps no per-point data, so every later
// query throws the same); a determinant of 0 contributes nothing, and one that is not a number
// passes.
//
// Construction: node ids whose corner slots are not all above 0, or that have more entries than
// the kind has slots, throw FemPropException "Invalid node ids".
class FiniteElement3D : public FiniteElement {
  public:
    double StructuralMass() override;
    double Volume() override;
    void ResetCaches() override;

    // One value per present node, in slot order (see ShapeFunctionSet).
    virtual Vector ShapeFunctions(double xi, double eta, double zeta) const;
    virtual Vector ShapeDerivativesXi(double xi, double eta, double zeta) const;
    virtual Vector ShapeDerivativesEta(double xi, double eta, double zeta) const;
    virtual Vector ShapeDerivativesZeta(double xi, double eta, double zeta) const;

    double SolidJacobian(double xi, double eta, double zeta) const;
    // Fills the per-point data of the current level.
    void EvaluatePoints();

  protected:
    FiniteElement3D(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                    const std::vector<Point3>& coordinates, double density);

    double ComputeFirstMoment(int coordinate) override;
    double ComputeSecondMoment(int axis) override;
    double ComputeProductOfInertia(int i, int j) override;

  private:
    PackedShape Shape(double xi, double eta, double zeta) const;
    // Evaluates the points when they are missing.
    void NeedPoints();

    const ShapeFunctionSet* shapes;
    double volume = 0.0;
    PointData points;
    // ρ·w·det per point: the mass each point stands for.
    Vector pointMasses;
};

}  // namespace Pelmor
