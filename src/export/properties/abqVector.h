#pragma once

#include <vector>

namespace PelmorOrvia {

// The deck writer's three-component vector (beam n1 directions, orientation points). The
// operations write their result into a destination, which may be the vector itself or the other
// operand, and answer it.
struct abqVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    // The first three values; missing ones are 0 (a coordinate system that is not defined may
    // carry no axes at all).
    static abqVector of(const std::vector<double>& values);

    // destination = this x other; answers destination.
    abqVector& cross(abqVector& destination, const abqVector& other) const;
    // Divides by the length and answers true; a length below 1e-6 leaves the vector as it is
    // and answers false.
    bool normalize();
    // destination = this * factor.
    abqVector& scale(abqVector& destination, double factor) const;
    // destination = this - other.
    abqVector& subtract(abqVector& destination, const abqVector& other) const;
    // destination = this + other.
    abqVector& add(abqVector& destination, const abqVector& other) const;
    double dot(const abqVector& other) const;
};

}  // namespace PelmorOrvia
