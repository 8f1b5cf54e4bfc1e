#pragma once

#include <vector>

#include "reader/geometry/abrVector.h"

namespace PelmorOrvia {

// A dense matrix of doubles in row-major order, a plain value type.
//
// Sizes: VectorTimes and Times never fail on a size mismatch; they answer an empty vector or an
// empty 0 x 0 matrix. At checks row and column (CheckInvariant): an element outside the matrix
// throws Pelmor::Invariant.
class abrMatrix {
  public:
    // rows x columns, all 0.0; a square matrix gets value on its diagonal. Negative counts
    // count as 0.
    abrMatrix(int rows, int columns, double value = 0.0);
    abrMatrix(const abrMatrix&) = default;
    abrMatrix(abrMatrix&&) noexcept = default;
    abrMatrix& operator=(const abrMatrix&) = default;
    abrMatrix& operator=(abrMatrix&&) noexcept = default;
    virtual ~abrMatrix() = default;

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    double& At(int row, int column);
    const double& At(int row, int column) const;

    // v as a row vector times m: out[i] = sum over j of v[j] * m(j, i); an empty vector unless
    // v's size is m's row count.
    static abrVector VectorTimes(const abrVector& v, const abrMatrix& m);
    // this x other; the empty 0 x 0 matrix unless this' column count is other's row count.
    abrMatrix Times(const abrMatrix& other) const;
    static abrMatrix Transposed(const abrMatrix& m);

  private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<double> values_;
};

}  // namespace PelmorOrvia
