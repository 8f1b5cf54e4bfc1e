/*
 * Implements the dense matrix: factories, determinant, column and submatrix extraction, and
 * products. Results are written into newly made matrices or vectors, because a copied operand
 * would share its numbers and be changed too. Shape checks come before the element loops, since
 * indexing itself is guarded only by assert. Determinants above order 3 recurse through SubMatrix
 * until Minor3 can finish the work.
 */
#include "massprops/matrix/Matrix.h"

#include <cstddef>

#include "massprops/matrix/VecMatException.h"

namespace Pelmor {

namespace {

// The minor of order 2 that leaves out row 1 and column c of a 3 x 3 matrix, by the order-2
// formula of Matrix::Determinant, read in place.
double Minor3(const Matrix& m, int c) {
    // The two columns that remain, in ascending order: c = 1 gives 2 and 3, c = 2 gives 1 and 3, c
    // = 3 gives 1 and 2.
    const int left = c == 1 ? 2 : 1;
    const int right = c == 3 ? 2 : 3;
    return m(3, right) * m(2, left) - m(3, left) * m(2, right);
}

}  // namespace

// One bad dimension empties both, so 3 x 0 becomes 0 x 0. The initializers rely on the members
// being declared in the order rows, columns, block, as each uses the one before.
Matrix::Matrix(int rowCount, int columnCount)
    : rows(rowCount > 0 && columnCount > 0 ? rowCount : 0),
      columns(rows > 0 ? columnCount : 0),
      block(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {}

Matrix Matrix::Identity(int n) {
    Matrix identity(n, n);
    for (int i = 1; i <= identity.rows; ++i) {
        identity(i, i) = 1.0;
    }
    return identity;
}

Matrix Matrix::FromSymmetric(const SymmetricMatrix& s) {
    Matrix full(s.Order(), s.Order());
    for (int j = 1; j <= full.columns; ++j) {
        for (int i = 1; i <= full.rows; ++i) {
            full(i, j) = s(i, j);
        }
    }
    return full;
}

Matrix Matrix::RowOf(const Vector& v) {
    Matrix row(1, v.Size());
    for (int j = 1; j <= row.columns; ++j) {
        row(1, j) = v(j);
    }
    return row;
}

Matrix Matrix::Transpose(const Matrix& m) {
    Matrix transposed(m.columns, m.rows);
    for (int j = 1; j <= transposed.columns; ++j) {
        for (int i = 1; i <= transposed.rows; ++i) {
            transposed(i, j) = m(j, i);
        }
    }
    return transposed;
}

double Matrix::Determinant(const Matrix& m) {
    VecMatException::Check(m.rows == m.columns, "Matrix not square, cannot find determinant");
    const int n = m.rows;
    if (n == 2) {
        return m(2, 2) * m(1, 1) - m(2, 1) * m(1, 2);
    }
    if (n <= 0) {
        return 0.0;
    }
    if (n == 1) {
        return m(1, 1);
    }
    double sum = 0.0;
    // Rows (1 2 3), (0 1 4), (5 6 0) have the minors -24, -20 and -5; with the signs +, -, + the
    // terms are -24, 40 and -15, and the sum is 1.
    for (int c = 1; c <= n; ++c) {
        const double first = m(1, c);
        // Skipping a zero entry saves its whole minor, which from order 4 up means a new submatrix
        // and a further expansion.
        if (first == 0.0) {
            continue;
        }
        const double sign = c % 2 == 1 ? 1.0 : -1.0;
        // Order 3, the Jacobians' order, reads its minors in place; the sums are the same.
        const double minor = n == 3 ? Minor3(m, c) : Determinant(SubMatrix(m, 1, c));
        sum += minor * (sign * first);
    }
    return sum;
}

Vector GetCol(const Matrix& m, int c) {
    VecMatException::Check(c >= 1 && c <= m.Columns(), "Invalid column for GetCol");
    Vector column(m.Rows());
    for (int i = 1; i <= m.Rows(); ++i) {
        column(i) = m(i, c);
    }
    return column;
}

Matrix SubMatrix(const Matrix& m, int r, int c) {
    VecMatException::Check(r >= 1 && r <= m.Rows() && c >= 1 && c <= m.Columns(),
                           "Invalid row/column for SubMatrix");
    VecMatException::Check(m.Rows() != 1 && m.Columns() != 1, "Invalid dimensions for SubMatrix");
    Matrix sub(m.Rows() - 1, m.Columns() - 1);
    for (int j = 1; j <= sub.Columns(); ++j) {
        // Indexes before the removed one stay and later ones move up by one: without column 2 of
        // 3, targets 1 and 2 read columns 1 and 3.
        const int fromColumn = j < c ? j : j + 1;
        for (int i = 1; i <= sub.Rows(); ++i) {
            sub(i, j) = m(i < r ? i : i + 1, fromColumn);
        }
    }
    return sub;
}

Vector operator*(const Matrix& m, const Vector& v) {
    VecMatException::Check(m.Columns() == v.Size(), "Cannot multiply matrix by vector");
    Vector product(m.Rows());
    const int rows = m.Rows();
    const double* left = m.Data();
    const double* right = v.Data();
    double* result = product.Data();
    for (int i = 0; i < rows; ++i) {
        double sum = 0.0;
        for (int j = 0; j < m.Columns(); ++j) {
            // Storage is by column and counted from 0 here, so stepping along a row jumps by rows:
            // with 3 rows, entry (2, 3) is at 2 * 3 + 1 = 7.
            sum += left[j * rows + i] * right[j];
        }
        result[i] = sum;
    }
    return product;
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    VecMatException::Check(a.Columns() == b.Rows(), "Cannot multiply matrices");
    Matrix product(a.Rows(), b.Columns());
    const int rows = a.Rows();
    const int inner = a.Columns();
    const double* left = a.Data();
    for (int j = 1; j <= b.Columns(); ++j) {
        // Each result column depends on just the same column of b, so both pointers are fetched
        // once per j.
        const double* column = b.Column(j);
        double* result = product.Column(j);
        for (int i = 0; i < rows; ++i) {
            double sum = 0.0;
            for (int k = 0; k < inner; ++k) {
                sum += left[k * rows + i] * column[k];
            }
            result[i] = sum;
        }
    }
    return product;
}

}  // namespace Pelmor
