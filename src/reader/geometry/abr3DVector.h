#pragma once

#include "reader/geometry/abrVector.h"

namespace PelmorOrvia {

// A vector of three doubles (inline, no heap), with the conversions between rectangular,
// cylindrical and spherical components the deck reader needs. Angles are in degrees.
//
// FromVector copies a vector as it stands, size included; it is meant for the results of
// abrVector operations on 3-vectors. FromAnyVector and AssignAny always give three components.
// Cross needs operands of at least three components (At checks).
class abr3DVector : public abrVector {
  public:
    abr3DVector() : abrVector(3) {}
    abr3DVector(double x, double y, double z);

    static abr3DVector FromVector(const abrVector& v);
    // The first three components of v, missing ones 0.0.
    static abr3DVector FromAnyVector(const abrVector& v);
    void AssignAny(const abrVector& v);

    // a x b.
    static abr3DVector Cross(const abrVector& a, const abrVector& b);
    // (r, theta, z) -> (r cos theta, r sin theta, z).
    static abr3DVector FromCylindrical(const abrVector& rThetaZ);
    // (x, y, z) -> (sqrt(x^2 + y^2), atan2(y, x), z); the angle lies in -180 .. 180.
    static abr3DVector ToCylindrical(const abrVector& xyz);
    // (r, theta, phi) -> (r cos theta cos phi, r sin theta cos phi, r sin phi); phi is measured
    // from the XY plane.
    static abr3DVector FromSpherical(const abrVector& rThetaPhi);
    // The centre of the circle through the three points projected on the XY plane (z of the
    // result 0). Three points on one line divide by zero: callers do not pass them.
    static abr3DVector CircleCentre(const abrVector& p1, const abrVector& p2, const abrVector& p3);

  private:
    explicit abr3DVector(const abrVector& v) : abrVector(v) {}
};

// Degrees to radians and back, with pi as 3.141592653589793.
double abrDegreesToRadians(double degrees);
double abrRadiansToDegrees(double radians);

// FromCylindrical and FromSpherical on three doubles in place, with no vector made: the node
// readers' and the node writer's one conversion.
void abrCylindricalToRectangular(double point[3]);
void abrSphericalToRectangular(double point[3]);

}  // namespace PelmorOrvia
