/*
 * Stores a matrix in one row-major block and builds products and transposes as new objects,
 * leaving the operands unchanged. Elements are reached through At, which holds both the bounds
 * check and the index arithmetic.
 */
#include "reader/geometry/abrMatrix.h"

#include <algorithm>

#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

// values_ is sized from the clamped counts, which relies on the class declaring rows_ and columns_
// before it.
abrMatrix::abrMatrix(int rows, int columns, double value)
    : rows_(std::max(rows, 0)),
      columns_(std::max(columns, 0)),
      values_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), 0.0) {
    if (rows_ == columns_) {
        for (int i = 0; i < rows_; ++i) {
            At(i, i) = value;
        }
    }
}

double& abrMatrix::At(int row, int column) {
    // Row and column are tested separately because a bad column can still hit a stored element:
    // (0, 3) of a 3 x 3 matrix would be (1, 0). The empty test catches a moved-from matrix, which
    // keeps its counts but not its values.
    Pelmor::CheckInvariant(!values_.empty() && row >= 0 && row < rows_ && column >= 0 &&
                           column < columns_);
    return values_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                   static_cast<std::size_t>(column)];
}

const double& abrMatrix::At(int row, int column) const {
    // The other overload changes nothing itself, so casting const away only shares its check and
    // index.
    return const_cast<abrMatrix*>(this)->At(row, column);
}

abrVector abrMatrix::VectorTimes(const abrVector& v, const abrMatrix& m) {
    if (v.Size() != m.rows_) {
        return abrVector();
    }
    abrVector out(m.columns_);
    for (int i = 0; i < m.columns_; ++i) {
        double sum = 0.0;
        for (int j = 0; j < m.rows_; ++j) {
            sum += v.At(j) * m.At(j, i);
        }
        out.At(i) = sum;
    }
    return out;
}

abrMatrix abrMatrix::Times(const abrMatrix& other) const {
    if (columns_ != other.rows_) {
        return abrMatrix(0, 0);
    }
    abrMatrix out(rows_, other.columns_);
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < other.columns_; ++j) {
            double sum = 0.0;
            for (int k = 0; k < columns_; ++k) {
                sum += At(i, k) * other.At(k, j);
            }
            out.At(i, j) = sum;
        }
    }
    return out;
}

abrMatrix abrMatrix::Transposed(const abrMatrix& m) {
    abrMatrix out(m.columns_, m.rows_);
    for (int i = 0; i < out.rows_; ++i) {
        for (int j = 0; j < out.columns_; ++j) {
            out.At(i, j) = m.At(j, i);
        }
    }
    return out;
}

}  // namespace PelmorOrvia
