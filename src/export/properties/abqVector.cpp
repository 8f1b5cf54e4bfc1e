#include "export/properties/abqVector.h"

#include <cmath>

namespace PelmorOrvia {

abqVector& abqVector::cross(abqVector& destination, const abqVector& other) const {
    const abqVector product{y * other.z - z * other.y, z * other.x - x * other.z,
                            x * other.y - y * other.x};
    destination = product;
    return destination;
}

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

}  // namespace PelmorOrvia
