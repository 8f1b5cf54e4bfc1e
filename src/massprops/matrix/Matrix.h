#pragma once

#include <cassert>

#include "massprops/matrix/SharedDoubles.h"
#include "massprops/matrix/SymmetricMatrix.h"
#include "massprops/matrix/Vector.h"

namespace Pelmor {

// A dense matrix of doubles, indexed from 1, stored column by column in one block. Copies
// share their numbers (see SharedDoubles): writing through a copy changes the original. A new
// matrix is all 0; a dimension below 1 gives an empty matrix.
//
// Every operation that combines matrices compares the sizes first and throws VecMatException
// with its fixed text before any result is built; the operands never change. Products start
// from 0 and add their terms in index order.
class Matrix {
  public:
    Matrix() = default;
    Matrix(int rowCount, int columnCount);

    // n x n, 1 on the diagonal and 0 elsewhere.
    static Matrix Identity(int n);
    // The full n x n matrix of a packed symmetric one.
    static Matrix FromSymmetric(const SymmetricMatrix& s);
    // The 1 x n matrix whose single row is v.
    static Matrix RowOf(const Vector& v);
    // The columns x rows matrix with entry (i, j) = m(j, i).
    static Matrix Transpose(const Matrix& m);
    // The determinant by cofactor expansion along the first row; entries of that row that are
    // exactly 0 are skipped (a NaN is not). Order 2 is m(2,2)·m(1,1) − m(2,1)·m(1,2); order 1
    // is the single entry; order 0 gives 0. A matrix that is not square throws "Matrix not
    // square, cannot find determinant".
    static double Determinant(const Matrix& m);

    int Rows() const { return rows; }
    int Columns() const { return columns; }

    double operator()(int i, int j) const { return block.Data()[Index(i, j)]; }
    double& operator()(int i, int j) { return block.Data()[Index(i, j)]; }
    // All numbers, column after column; null for an empty matrix.
    const double* Data() const { return block.Data(); }
    double* Data() { return block.Data(); }
    // Column j's numbers, top to bottom.
    const double* Column(int j) const { return block.Data() + Index(1, j); }
    double* Column(int j) { return block.Data() + Index(1, j); }

  private:
    int Index(int i, int j) const {
        assert(i >= 1 && i <= rows && j >= 1 && j <= columns);
        return (j - 1) * rows + (i - 1);
    }

    int rows = 0;
    int columns = 0;
    SharedDoubles block;
};

// Column c, one value per row. c outside 1 .. columns throws "Invalid column for GetCol".
Vector GetCol(const Matrix& m, int c);

// m without row r and column c, the other rows and columns in their order. A row or column
// outside the matrix throws "Invalid row/column for SubMatrix"; otherwise a matrix of only one
// row or only one column throws "Invalid dimensions for SubMatrix".
Matrix SubMatrix(const Matrix& m, int r, int c);

// One value per row of m: Σ_j m(i, j)·v(j). Columns of m other than the size of v throw
// "Cannot multiply matrix by vector".
Vector operator*(const Matrix& m, const Vector& v);

// Rows of a by columns of b: Σ_k a(i, k)·b(k, j). Columns of a other than rows of b throw
// "Cannot multiply matrices".
Matrix operator*(const Matrix& a, const Matrix& b);

}  // namespace Pelmor
