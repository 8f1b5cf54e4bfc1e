/*
 * Rewrites a force direction in the axes of a coordinate system by taking its dot product with
 * each axis. The stored axes fill the rows of a frame, and for curved systems curvilinearAxes
 * replaces them by directions derived from the node's position before the rotation is applied.
 */
#include "export/pretension/PreLoadDirection.h"

#include <vector>

#include "caeapi/ICsys.h"
#include "export/pretension/abqFrame3D.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"

namespace PelmorOrvia {

namespace {

// out must be a different array from a and b, which are still read after out[0] is set.
void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// The local directions at the point of a cylindrical or spherical system with the axis z and
// the origin; false where they are not defined.
bool curvilinearAxes(int type, const double z[3], const std::vector<double>& origin,
                     const double position[3], double axes[3][3]) {
    double radial[3];
    // z must have unit length. For a cylinder along (0,0,1) at the origin, the point (3,4,5) has
    // alongZ 5, radial (0.6,0.8,0) and tangential (-0.8,0.6,0).
    const double alongZ = type == Tarvik::Caeapi::kCylindricalCsys
                              ? (position[0] - origin[0]) * z[0] +
                                    (position[1] - origin[1]) * z[1] +
                                    (position[2] - origin[2]) * z[2]
                              : 0.0;
    for (int k = 0; k < 3; ++k) {
        radial[k] = position[k] - origin[k] - alongZ * z[k];
    }
    // axes is already partly written when false is returned, so the caller may use it only after
    // true.
    if (normalizeVector(radial, 3, axes[0]) != 0) {
        return false;
    }
    double tangential[3];
    cross(z, axes[0], tangential);
    // At a spherical pole the radial direction is parallel to z and the product vanishes.
    if (normalizeVector(tangential, 3, axes[1]) != 0) {
        return false;
    }
    if (type == Tarvik::Caeapi::kCylindricalCsys) {
        normalizeVector(z, 3, axes[2]);
    } else {
        cross(axes[0], axes[1], axes[2]);
    }
    return true;
}

}  // namespace

void transformPreLoadDirection(CsysManager& systems, int csysId, const double position[3],
                               double vector[3]) {
    const Csys& system = *systems.FindByLabel(csysId);
    abqFrame3D frame;
    const std::vector<double>* stored[3] = {&system.GetAbsoluteXAxis(), &system.GetAbsoluteYAxis(),
                                            &system.GetAbsoluteZAxis()};
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 3; ++k) {
            frame.m[row][k] = (*stored[row])[k];
        }
    }
    const int type = system.GetType();
    if (type == Tarvik::Caeapi::kCylindricalCsys || type == Tarvik::Caeapi::kSphericalCsys) {
        double axes[3][3];
        if (curvilinearAxes(type, frame.m[2], system.GetAbsoluteOrigin(), position, axes)) {
            copyMatrix(axes, 3, 3, frame.m);
        }
    }
    abqFrame3D out;
    abqFrame3D().express(frame, 2, out);
    // Only the direction survives: the length of vector is dropped.
    normalizeVector(vector, 3, vector);
    out.rotatePoint(vector);
}

}  // namespace PelmorOrvia
