#pragma once

#include <array>
#include <vector>

#include "massprops/elements/FiniteElement.h"
#include "massprops/integration/LinearIntRule.h"
#include "massprops/matrix/Matrix.h"
#include "massprops/matrix/Point3.h"
#include "massprops/matrix/SymmetricMatrix.h"

namespace Pelmor {

// The section data of one end of a beam, in this order. The mass-property builder fills the area,
// the two second moments and the eccentricities and leaves the nonstructural fields 0.
struct BeamSectionRecord {
    double area = 0.0;
    // Nonstructural mass per unit length.
    double nonstructuralMass = 0.0;
    double izz = 0.0;
    double iyy = 0.0;
    // Nonstructural mass moment of inertia per unit length.
    double nonstructuralInertia = 0.0;
    // Centre of the nonstructural mass in the element's y and z.
    double massY = 0.0;
    double massZ = 0.0;
    // Offset of the section's centre of mass in the element's y and z.
    double eccentricityY = 0.0;
    double eccentricityZ = 0.0;
};

// A two-node beam of the mass-property calculation. Its masses and moments come from the 12 x 12
// consistent mass matrix in the element's own axes (x from node 1 to node 2): linear functions
// for the axial and torsional terms, cubic Hermite functions for the bending terms, integrated
// along the beam with the line rule (level 5 by default). Area, nonstructural mass and J = Izz +
// Iyy vary linearly from the fore record (node 1) to the aft record (node 2).
//
// Degrees of freedom 1 .. 12: node 1 translations x, y, z and rotations about x, y, z, then the
// same six for node 2.
//
// Moments: the rigid-body mass about node 1, Mr = Φᵀ·M·Φ (6 x 6, Φ carrying a rigid motion of
// node 1 to node 2), gives the first moments Sx = Mr(2,6), Sy = Mr(3,4), Sz = Mr(1,5) and the
// inertia about node 1 in element axes; both are turned into global axes with the orientation
// and moved to the origin. The products of inertia are reported positive (∫ x_i·x_j dm), like
// every other element's.
//
// Orientation: a 3 x 3 matrix R (shared with the caller) whose rows are the element's x, y and z
// axes in global coordinates, so Rᵀ turns element vectors into global ones. R's first row is
// expected to run from node 1 to node 2; the element does not check it.
//
// Caching: the length on its first question; the mass matrix, both mass vectors and the volume
// on the first mass or volume question; first moments and inertia together on the first moment
// question. ResetCaches (also after SetIntegrationOrder changes the level) drops them all.
class NastranBeamElement : public FiniteElement {
  public:
    // nodeIds and coordinates: two each; both must be present.
    NastranBeamElement(const std::vector<int>& nodeIds, const std::vector<Point3>& coordinates,
                       double density, const BeamSectionRecord& fore, const BeamSectionRecord& aft,
                       const Matrix& orientation);

    void SetDefaultIntegrationOrder() override;
    // The x components of the structural and nonstructural mass vectors.
    double StructuralMass() override;
    double NonstructuralMass() override;
    double Volume() override;
    // The distance between the two nodes.
    double Length() override;
    void ResetCaches() override;

    // The mass matrix, built when missing.
    const SymmetricMatrix& MassMatrix();
    // The 6 x 6 rigid-body mass about node 1 in element axes.
    Matrix RigidBodyMass();

  protected:
    const IntegrationRule* Rule() const override { return &rule; }
    double ComputeFirstMoment(int coordinate) override;
    double ComputeSecondMoment(int axis) override;
    double ComputeProductOfInertia(int i, int j) override;

  private:
    void ComputeMassMatrix();
    void ComputeMoments();

    BeamSectionRecord fore;
    BeamSectionRecord aft;
    Matrix orientation;
    LinearIntRule rule;
    std::array<Point3, 2> nodes;
    double length = -1.0;
    double volume = -1.0;
    // Along the element's x, y and z; empty until the mass matrix is built.
    std::vector<double> structuralMass;
    std::vector<double> nonstructuralMass;
    SymmetricMatrix massMatrix;
    // Global first moments by coordinate and the inertia about the origin (products positive).
    bool momentsComputed = false;
    Point3 firstMoments{};
    SymmetricMatrix inertia;
};

}  // namespace Pelmor
