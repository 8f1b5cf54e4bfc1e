#pragma once

namespace PelmorOrvia {

// The form in which node coordinates are given:
//   0  as the host answers its coordinate query in mode 0 (global form), no angle handling;
//   1  as the host answers in mode 1 (in the node's reference system), angles of a cylindrical or
//      spherical reference system in radians;
//   2  asked from the host in mode 1, those angles in degrees.
using RefCSOption = int;

}  // namespace PelmorOrvia
