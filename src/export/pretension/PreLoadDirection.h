#pragma once

namespace PelmorOrvia {

class CsysManager;

// Turns the unit vector (global components) into its components along the axes of coordinate
// system csysId of the manager, in place.
void transformPreLoadDirection(CsysManager& systems, int csysId, double vector[3]);

}  // namespace PelmorOrvia
