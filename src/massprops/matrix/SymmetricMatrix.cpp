/*
 * Implements construction and in-place addition for the packed symmetric matrix.
 */
#include "massprops/matrix/SymmetricMatrix.h"

#include <cstddef>

#include "massprops/matrix/VecMatException.h"

namespace Pelmor {

// Size() reads order, so order must stay declared before block.
SymmetricMatrix::SymmetricMatrix(int n)
    : order(n > 0 ? n : 0), block(static_cast<std::size_t>(Size())) {}

SymmetricMatrix& SymmetricMatrix::operator+=(const SymmetricMatrix& b) {
    VecMatException::Check(order == b.order, "Cannot add triangular matrices");
    double* numbers = block.Data();
    const double* added = b.block.Data();
    // Equal orders mean equal packed layouts, so one flat loop adds matching entries.
    for (int k = 0; k < Size(); ++k) {
        numbers[k] += added[k];
    }
    return *this;
}

}  // namespace Pelmor
