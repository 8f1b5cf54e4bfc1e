#pragma once

#include <cassert>

#include "massprops/matrix/SharedDoubles.h"

namespace Pelmor {

// A symmetric matrix of order n kept as its packed upper triangle, indexed from 1. Entry (i, j)
// with i <= j is stored at position i + j(j - 1)/2 (counted from 1), and (j, i) shares it, so
// the order of storage is (1,1), (1,2), (2,2), (1,3), (2,3), (3,3), ... Copies share their
// numbers (see SharedDoubles). A new matrix is all 0.
class SymmetricMatrix {
  public:
    SymmetricMatrix() = default;
    // Order n (an order below 1 gives an empty matrix).
    explicit SymmetricMatrix(int n);

    // The position, counted from 1, of entry (i, j) or (j, i) in the packed storage.
    static int PackedPosition(int i, int j) {
        return i <= j ? i + j * (j - 1) / 2 : j + i * (i - 1) / 2;
    }

    int Order() const { return order; }
    // The count of stored numbers, n(n + 1)/2.
    int Size() const { return order * (order + 1) / 2; }

    double operator()(int i, int j) const { return block.Data()[Index(i, j)]; }
    double& operator()(int i, int j) { return block.Data()[Index(i, j)]; }

    // Adds b into this matrix's numbers, entry by entry, so every copy sharing them sees the
    // sum. Orders that differ throw VecMatException "Cannot add triangular matrices" and leave
    // the numbers as they were.
    SymmetricMatrix& operator+=(const SymmetricMatrix& b);

  private:
    int Index(int i, int j) const {
        assert(i >= 1 && i <= order && j >= 1 && j <= order);
        return PackedPosition(i, j) - 1;
    }

    int order = 0;
    SharedDoubles block;
};

}  // namespace Pelmor
