#pragma once

#include "memhost/HostDb.h"
#include "memhost/Vector3.h"

namespace Memhost {

// The absolute frame of a coordinate system of the store.
struct Frame {
    Vector3 origin = {0.0, 0.0, 0.0};
    Vector3 x = {1.0, 0.0, 0.0};
    Vector3 y = {0.0, 1.0, 0.0};
    Vector3 z = {0.0, 0.0, 1.0};
};

// The absolute frame of a csys entity (the global frame for key 0): its origin and axes are given
// relative to its parent's frame.
Frame AbsoluteFrame(const HostDb& db, Key csys);

// The z axis of a system: x cross y, normalised.
Vector3 ZAxis(const Vector3& x, const Vector3& y);

// Global coordinates expressed in a system: x, y, z for a rectangular system, r, theta, z for a
// cylindrical one (type 1) and r, theta, phi for a spherical one (type 2); angles in radians,
// theta about the system's z axis from its x axis, phi (spherical) up from its x-y plane.
Vector3 ToLocal(const HostDb& db, Key csys, const Vector3& global);

}  // namespace Memhost
