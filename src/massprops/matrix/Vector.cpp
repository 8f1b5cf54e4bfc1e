/*
 * Implements vector construction and arithmetic. Results start as new vectors, not as copies of an
 * operand, since a copy shares its numbers and writing the result would overwrite that operand.
 */
#include "massprops/matrix/Vector.h"

#include <cstddef>

#include "massprops/matrix/VecMatException.h"

namespace Pelmor {

namespace {

// Clamps before the cast, as a negative int would turn into a huge unsigned count.
std::size_t CountOf(int size) {
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

void CheckSameSize(const Vector& a, const Vector& b) {
    VecMatException::Check(a.Size() == b.Size(), "Cannot add vectors");
}

}  // namespace

// Inside the initializers, size is the parameter, not the member, so both get the same clamped
// value.
Vector::Vector(int size) : size(static_cast<int>(CountOf(size))), block(CountOf(size)) {}

Vector operator+(const Vector& a, const Vector& b) {
    CheckSameSize(a, b);
    Vector sum(a.Size());
    for (int i = 1; i <= a.Size(); ++i) {
        sum(i) = a(i) + b(i);
    }
    return sum;
}

Vector operator-(const Vector& a, const Vector& b) {
    CheckSameSize(a, b);
    Vector difference(a.Size());
    for (int i = 1; i <= a.Size(); ++i) {
        difference(i) = a(i) - b(i);
    }
    return difference;
}

Vector operator*(double factor, const Vector& v) {
    Vector product(v.Size());
    for (int i = 1; i <= v.Size(); ++i) {
        product(i) = factor * v(i);
    }
    return product;
}

}  // namespace Pelmor
