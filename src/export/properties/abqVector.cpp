/*
 * Small vector arithmetic in which each operation computes its whole result before storing it, so
 * the destination may be one of the operands.
 */
#include "export/properties/abqVector.h"

#include <cmath>
#include <cstddef>

namespace PelmorOrvia {

// Values past the third are ignored.
abqVector abqVector::of(const std::vector<double>& values) {
    abqVector vector;
    double* const slots[3] = {&vector.x, &vector.y, &vector.z};
    for (std::size_t i = 0; i < 3 && i < values.size(); ++i) {
        *slots[i] = values[i];
    }
    return vector;
}

// Writing components straight into destination would spoil the later ones when it is this vector
// or other, hence the separate product.
abqVector& abqVector::cross(abqVector& destination, const abqVector& other) const {
    const abqVector product{y * other.z - z * other.y, z * other.x - x * other.z,
                            x * other.y - y * other.x};
    destination = product;
    return destination;
}

// The vector 3, 0, 4 has length 5 and becomes 0.6, 0, 0.8. The threshold avoids dividing by a
// length near zero; on false the vector is not of unit length.
bool abqVector::normalize() {
    const double length = std::sqrt(x * x + y * y + z * z);
    if (std::fabs(length) < 1e-6) {
        return false;
    }
    x /= length;
    y /= length;
    z /= length;
    return true;
}

abqVector& abqVector::scale(abqVector& destination, double factor) const {
    destination = abqVector{x * factor, y * factor, z * factor};
    return destination;
}

abqVector& abqVector::subtract(abqVector& destination, const abqVector& other) const {
    destination = abqVector{x - other.x, y - other.y, z - other.z};
    return destination;
}

abqVector& abqVector::add(abqVector& destination, const abqVector& other) const {
    destination = abqVector{x + other.x, y + other.y, z + other.z};
    return destination;
}

double abqVector::dot(const abqVector& other) const {
    return x * other.x + y * other.y + z * other.z;
}

}  // namespace PelmorOrvia
