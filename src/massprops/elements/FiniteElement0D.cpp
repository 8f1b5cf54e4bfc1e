/*
 * Models a concentrated mass without integration: the constructor moves the given inertia to the
 * global origin once, and the moment operations then read that sum or multiply the mass by a
 * coordinate.
 */
#include "massprops/elements/FiniteElement0D.h"

namespace Pelmor {

namespace {

// The point mass's own terms about the origin: m·(the two other coordinates squared) on the
// diagonal, m·x_i·x_j off it.
SymmetricMatrix PointMassTerms(const Point3& p, double m) {
    const double x = p[0];
    const double y = p[1];
    const double z = p[2];
    SymmetricMatrix terms(3);
    // A mass of 2 at (1, 2, 3) gives 2·(4 + 9) = 26 here and 2·1·2 = 4 at (1, 2).
    terms(1, 1) = m * (y * y + z * z);
    terms(2, 2) = m * (x * x + z * z);
    terms(3, 3) = m * (x * x + y * y);
    terms(1, 2) = m * x * y;
    terms(1, 3) = m * x * z;
    terms(2, 3) = m * y * z;
    return terms;
}

}  // namespace

FiniteElement0D::FiniteElement0D(int nodeId, const Point3& coordinates, double mass,
                                 const SymmetricMatrix& inertia, double volume)
    : FiniteElement({nodeId}, 0.0),
      mass(mass),
      volume(volume),
      point(coordinates),
      aboutOrigin(PointMassTerms(coordinates, mass)) {
    // The member already holds the point-mass terms from the initializer list, so this completes
    // the sum that the Compute... operations read.
    aboutOrigin += inertia;
    SetNodeCoordinates({coordinates});
}

void FiniteElement0D::SetDefaultIntegrationOrder() {}

double FiniteElement0D::StructuralMass() {
    return mass;
}

double FiniteElement0D::Volume() {
    return volume;
}

// Nothing depends on a level, so there is nothing to drop.
void FiniteElement0D::ResetCaches() {}

double FiniteElement0D::ComputeFirstMoment(int coordinate) {
    // Coordinates count from 1, the entries of the point from 0.
    return mass * point[coordinate - 1];
}

double FiniteElement0D::ComputeSecondMoment(int axis) {
    return aboutOrigin(axis, axis);
}

double FiniteElement0D::ComputeProductOfInertia(int i, int j) {
    return aboutOrigin(i, j);
}

}  // namespace Pelmor
