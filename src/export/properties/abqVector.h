#pragma once

namespace PelmorOrvia {

// The deck writer's three-component vector (beam n1 directions).
struct abqVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    // destination = this x other; answers destination.
    abqVector& cross(abqVector& destination, const abqVector& other) const;
    // Divides by the length and answers true; a length below 1e-6 leaves the vector as it is
    // and answers false.
    bool normalize();
};

}  // namespace PelmorOrvia
