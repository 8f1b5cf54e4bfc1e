/*
 * Builds three-component vectors and converts them between rectangular, cylindrical and spherical
 * components, taking and giving degrees and using radians only for the trigonometric calls. The
 * vector conversions to rectangular copy their input to a local array and run the in-place
 * functions on it, so both forms give the same numbers. Arguments are read through At, so one with
 * too few components throws instead of being read past its end.
 */
#include "reader/geometry/abr3DVector.h"

#include <cmath>

namespace PelmorOrvia {
namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

double abrDegreesToRadians(double degrees) {
    return degrees * kPi / 180.0;
}

double abrRadiansToDegrees(double radians) {
    return radians * 180.0 / kPi;
}

abr3DVector::abr3DVector(double x, double y, double z) : abrVector(3) {
    double* const xyz = Data();
    xyz[0] = x;
    xyz[1] = y;
    xyz[2] = z;
}

abr3DVector abr3DVector::FromVector(const abrVector& v) {
    return abr3DVector(v);
}

abr3DVector abr3DVector::FromAnyVector(const abrVector& v) {
    abr3DVector out;
    // Both bounds are needed: a longer v is cut to three components, and a shorter one leaves
    // zeros, so (4, 5) gives (4, 5, 0).
    for (int i = 0; i < 3 && i < v.Size(); ++i) {
        out.At(i) = v.At(i);
    }
    return out;
}

void abr3DVector::AssignAny(const abrVector& v) {
    *this = FromAnyVector(v);
}

abr3DVector abr3DVector::Cross(const abrVector& a, const abrVector& b) {
    abr3DVector out;
    for (int i = 0; i < 3; ++i) {
        // j and k follow i cyclically, which gives each term its sign: for i = 1 they are 2 and 0,
        // so y = az bx - ax bz.
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        out.At(i) = a.At(j) * b.At(k) - a.At(k) * b.At(j);
    }
    return out;
}

abr3DVector abr3DVector::FromCylindrical(const abrVector& rThetaZ) {
    double point[3] = {rThetaZ.At(0), rThetaZ.At(1), rThetaZ.At(2)};
    abrCylindricalToRectangular(point);
    return abr3DVector(point[0], point[1], point[2]);
}

void abrCylindricalToRectangular(double point[3]) {
    // r is saved because point[0] is overwritten before the second product needs it; z stays
    // untouched. (2, 90, 5) becomes about (0, 2, 5).
    const double r = point[0];
    const double theta = abrDegreesToRadians(point[1]);
    point[0] = r * std::cos(theta);
    point[1] = r * std::sin(theta);
}

abr3DVector abr3DVector::ToCylindrical(const abrVector& xyz) {
    const double x = xyz.At(0);
    const double y = xyz.At(1);
    return abr3DVector(std::sqrt(x * x + y * y), abrRadiansToDegrees(std::atan2(y, x)), xyz.At(2));
}

abr3DVector abr3DVector::FromSpherical(const abrVector& rThetaPhi) {
    double point[3] = {rThetaPhi.At(0), rThetaPhi.At(1), rThetaPhi.At(2)};
    abrSphericalToRectangular(point);
    return abr3DVector(point[0], point[1], point[2]);
}

void abrSphericalToRectangular(double point[3]) {
    const double r = point[0];
    const double theta = abrDegreesToRadians(point[1]);
    const double phi = abrDegreesToRadians(point[2]);
    point[0] = r * std::cos(theta) * std::cos(phi);
    point[1] = r * std::sin(theta) * std::cos(phi);
    point[2] = r * std::sin(phi);
}

abr3DVector abr3DVector::CircleCentre(const abrVector& p1, const abrVector& p2,
                                      const abrVector& p3) {
    const double x1 = p1.At(0), y1 = p1.At(1);
    const double x2 = p2.At(0), y2 = p2.At(1);
    const double x3 = p3.At(0), y3 = p3.At(1);
    const double s1 = x1 * x1 + y1 * y1;
    const double s2 = x2 * x2 + y2 * y2;
    const double s3 = x3 * x3 + y3 * y3;
    // Four times the signed area of the projected triangle, so the order of the points does not
    // move the centre. For (0, 0), (2, 0), (0, 2) d is 8 and the centre (1, 1).
    const double d = 2.0 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    return abr3DVector((s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d,
                       (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d, 0.0);
}

}  // namespace PelmorOrvia
