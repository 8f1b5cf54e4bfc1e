/*
 * Turns chains of nested coordinate systems into absolute frames and expresses global points in
 * them. AbsoluteFrame walks up the parent references to the global frame and composes origins and
 * axes on the way back. ToLocal takes the frame it gives, projects the point on its axes and then
 * converts to cylindrical or spherical terms by the type of the system. Nothing is cached, so a
 * change to a stored system shows on the next call.
 */
#include "memhost/CsysMath.h"

#include <cmath>

#include "caeapi/ICsys.h"

namespace Memhost {

namespace {

// A zero vector comes back unchanged, which avoids dividing by zero.
Vector3 Normalised(const Vector3& v) {
    double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return length == 0.0 ? v : Vector3{v[0] / length, v[1] / length, v[2] / length};
}

// A vector given in the parent frame, in global terms.
Vector3 Rotate(const Frame& frame, const Vector3& v) {
    Vector3 result{};
    for (int i = 0; i < 3; ++i) {
        result[i] = frame.x[i] * v[0] + frame.y[i] * v[1] + frame.z[i] * v[2];
    }
    return result;
}

double Dot(const Vector3& a, const Vector3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

// With x = (1, 0, 0) and y = (0, 1, 0) this gives (0, 0, 1); parallel axes give the zero vector.
Vector3 ZAxis(const Vector3& x, const Vector3& y) {
    return Normalised(
        Vector3{x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]});
}

// The recursion ends at key 0, so a chain of parents must not loop.
Frame AbsoluteFrame(const HostDb& db, Key csys) {
    if (csys == 0) {
        return Frame();
    }
    const EntityRecord& record = db.Entity(csys);
    Frame parent = AbsoluteFrame(db, record.Ref("parent"));
    Vector3 origin = FirstThree(record.Reals("origin"), Vector3{0.0, 0.0, 0.0});
    Vector3 x = Normalised(FirstThree(record.Reals("xAxis"), Vector3{1.0, 0.0, 0.0}));
    Vector3 y = Normalised(FirstThree(record.Reals("yAxis"), Vector3{0.0, 1.0, 0.0}));
    Frame frame;
    // The origin is in the parent's axes, so it is turned before it is added. With a parent at
    // (10, 0, 0) whose x axis is (0, 1, 0), an origin of (2, 0, 0) gives the shift (0, 2, 0) and
    // lands at (10, 2, 0).
    Vector3 shift = Rotate(parent, origin);
    for (int i = 0; i < 3; ++i) {
        frame.origin[i] = parent.origin[i] + shift[i];
    }
    frame.x = Rotate(parent, x);
    frame.y = Rotate(parent, y);
    frame.z = ZAxis(frame.x, frame.y);
    return frame;
}

Vector3 ToLocal(const HostDb& db, Key csys, const Vector3& global) {
    Frame frame = AbsoluteFrame(db, csys);
    Vector3 d{global[0] - frame.origin[0], global[1] - frame.origin[1],
              global[2] - frame.origin[2]};
    // The dot products are coordinates only if the axes are perpendicular unit vectors.
    Vector3 local{Dot(d, frame.x), Dot(d, frame.y), Dot(d, frame.z)};
    // Key 0 has no record to read, so it counts as rectangular.
    int type = csys == 0 ? 0 : db.Entity(csys).Int("type");
    if (type == Tarvik::Caeapi::kCylindricalCsys) {
        // Local (0, 2, 5) becomes r = 2, theta = pi/2, z = 5.
        return Vector3{std::hypot(local[0], local[1]), std::atan2(local[1], local[0]), local[2]};
    }
    if (type == Tarvik::Caeapi::kSphericalCsys) {
        // As a deck's SYSTEM=S gives a point: theta about z from x, phi up from the x-y plane.
        const double across = std::hypot(local[0], local[1]);
        return Vector3{std::hypot(across, local[2]), std::atan2(local[1], local[0]),
                       std::atan2(local[2], across)};
    }
    return local;
}

}  // namespace Memhost
