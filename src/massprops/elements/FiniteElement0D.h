#pragma once

#include "massprops/elements/FiniteElement.h"
#include "massprops/matrix/Point3.h"
#include "massprops/matrix/SymmetricMatrix.h"

namespace Pelmor {

// A concentrated mass at one node: a mass, its own inertia tensor and a volume, with no rule
// (0 integration levels, so SetIntegrationOrder never changes it) and density 0.
//
// Like every other element it reports its moments about the global origin: the point's m·d²
// terms are added to its own inertia. SecondMoment(k) is the own (k, k) plus m times the sum of
// the squares of the two other coordinates; ProductOfInertia(i, j) is the own (i, j), with the
// sign it was given, plus m·x_i·x_j. A point at the origin reports its own inertia unchanged.
// FirstMoment(k) is m times the coordinate 4 − k.
class FiniteElement0D : public FiniteElement {
  public:
    // inertia: order 3, packed (Ixx, Ixy, Iyy, Ixz, Iyz, Izz); its numbers are read here and
    // not kept, so later changes to the caller's matrix do not reach the element. Another
    // order throws VecMatException "Cannot add triangular matrices".
    FiniteElement0D(int nodeId, const Point3& coordinates, double mass,
                    const SymmetricMatrix& inertia, double volume);

    void SetDefaultIntegrationOrder() override;
    double StructuralMass() override;
    double Volume() override;
    void ResetCaches() override;

  protected:
    double ComputeFirstMoment(int coordinate) override;
    double ComputeSecondMoment(int axis) override;
    double ComputeProductOfInertia(int i, int j) override;

  private:
    double mass;
    double volume;
    Point3 point;
    // The own inertia plus the point's m·d² terms.
    SymmetricMatrix aboutOrigin;
};

}  // namespace Pelmor
