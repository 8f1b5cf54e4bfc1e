#pragma once

namespace PelmorOrvia {

class CsysManager;

// Turns the unit vector (global components) of a force on the node at position (global
// coordinates) into its components along the directions of coordinate system csysId at that
// node, in place:
//   rectangular  the system's X, Y and Z axes;
//   cylindrical  radial, tangential (Z x radial) and axial (Z), the radial direction pointing
//                from the system's Z axis to the node;
//   spherical    radial (from the origin to the node), Z x radial normalised, and radial x that.
// On the Z axis of a cylindrical system, on the poles of a spherical one and at the origin the
// local directions are not defined; the stored axes are used there. An unknown label throws the
// manager's "Invalid Csys label".
void transformPreLoadDirection(CsysManager& systems, int csysId, const double position[3],
                               double vector[3]);

}  // namespace PelmorOrvia
