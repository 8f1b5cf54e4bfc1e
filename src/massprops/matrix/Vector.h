#pragma once

#include <cassert>

#include "massprops/matrix/SharedDoubles.h"

namespace Pelmor {

// A vector of doubles, indexed from 1. Copies share their numbers (see SharedDoubles): writing
// through a copy changes the original. A new vector is all 0; the default vector, and one made
// with a size below 1, is empty.
//
// Arithmetic returns a new vector; sizes are compared first and a mismatch throws
// VecMatException "Cannot add vectors" (for the difference too) before anything is built.
class Vector {
  public:
    Vector() = default;
    explicit Vector(int size);

    int Size() const { return size; }
    bool Empty() const { return size == 0; }

    double operator()(int i) const {
        assert(i >= 1 && i <= size);
        return block.Data()[i - 1];
    }
    double& operator()(int i) {
        assert(i >= 1 && i <= size);
        return block.Data()[i - 1];
    }
    // The numbers in order, for loops over the whole vector.
    const double* Data() const { return block.Data(); }
    double* Data() { return block.Data(); }

  private:
    int size = 0;
    SharedDoubles block;
};

Vector operator+(const Vector& a, const Vector& b);
Vector operator-(const Vector& a, const Vector& b);
Vector operator*(double factor, const Vector& v);

}  // namespace Pelmor
