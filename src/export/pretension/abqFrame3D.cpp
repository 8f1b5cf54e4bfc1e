/*
 * Compares, inverts and applies 3x3 rotations whose rows are axes, with the small matrix and
 * vector helpers this needs. express first classifies the two frames, returns early for equal
 * frames or a plain copy, and otherwise works in local arrays. It writes out last, so out may be
 * this frame or other.
 */
#include "export/pretension/abqFrame3D.h"

#include <algorithm>
#include <cmath>

namespace PelmorOrvia {

namespace {

const double kIdentity[4][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0}};

// The answer of express for two frames: 0 equal, 1 origins differ, 2 rotations differ, 3 both.
int difference(const double a[4][3], const double b[4][3]) {
    // A NaN counts as a difference, so compared frames that hold one do not get the answer 0.
    const bool rotations = matricesEqual(a, b, 0, 0, 2, 2) == 0;
    const bool origins = matricesEqual(a, b, 3, 0, 3, 2) == 0;
    return (rotations ? 2 : 0) + (origins ? 1 : 0);
}

}  // namespace

abqFrame3D::abqFrame3D() {
    copyMatrix(kIdentity, 4, 3, m);
}

int abqFrame3D::express(const abqFrame3D& other, int mode, abqFrame3D& out) const {
    if (mode < 0 || mode > 2) {
        return -1;
    }
    // The identity takes the place of the frame that a mode does not use: this one in mode 2,
    // other in mode 1.
    const double(*first)[3] = mode == 2 ? kIdentity : m;
    const double(*second)[3] = mode == 1 ? kIdentity : other.m;
    const int result = difference(first, second);
    if (result == 0) {
        out = abqFrame3D();
        return 0;
    }
    // A copy needs no inverse, so it is made before the singularity test and works for a singular
    // rotation too.
    if (mode == 2) {
        out = other;
        return result;
    }
    double inverse[3][3];
    if (invertRotation(inverse) != 0) {
        return 1;
    }
    double origin[3];
    for (int k = 0; k < 3; ++k) {
        origin[k] = (mode == 0 ? other.m[3][k] : 0.0) - m[3][k];
    }
    if (mode == 0) {
        double left[3][3];
        copyMatrix(other.m, 3, 3, left);
        // multiplyRotation overwrites its second argument, so from here on inverse holds B x
        // inverse(A). Mode 1 keeps the plain inverse.
        multiplyRotation(left, inverse);
    }
    // The origin is turned by this frame's own rows, not by inverse, since components along an
    // axis are dot products with that row.
    applyRotation(origin);
    copyMatrix(inverse, 3, 3, out.m);
    std::copy(origin, origin + 3, out.m[3]);
    return result;
}

void abqFrame3D::rotatePoint(double point[3]) const {
    applyRotation(point);
}

void abqFrame3D::applyRotation(double point[3]) const {
    // A separate result is needed because each row reads all three old components.
    double rotated[3];
    for (int row = 0; row < 3; ++row) {
        rotated[row] = m[row][0] * point[0] + m[row][1] * point[1] + m[row][2] * point[2];
    }
    std::copy(rotated, rotated + 3, point);
}

int abqFrame3D::invertRotation(double out[3][3]) const {
    double s = 0.0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            s = std::max(s, std::fabs(m[row][column]));
        }
    }
    // The cofactor of (row, column): the 2x2 minor without them, with the checkerboard sign.
    const auto cofactor = [this](int row, int column) {
        const int r0 = row == 0 ? 1 : 0;
        const int r1 = row == 2 ? 1 : 2;
        const int c0 = column == 0 ? 1 : 0;
        const int c1 = column == 2 ? 1 : 2;
        const double minor = m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
        return (row + column) % 2 == 0 ? minor : -minor;
    };
    const double det =
        m[0][0] * cofactor(0, 0) + m[1][0] * cofactor(1, 0) + m[2][0] * cofactor(2, 0);
    // The determinant grows with the cube of the entries, so the limit does too: 0.001 times the
    // identity has determinant 1e-9 against a limit of 1e-15 and is accepted. The negated
    // comparison also rejects a NaN determinant.
    if (s == 0.0 || !(std::fabs(det) >= 1e-6 * s * s * s)) {
        return 1;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The cofactor indices are swapped because the inverse uses the transposed cofactors.
            // out must not be m, which is still being read.
            out[row][column] = cofactor(column, row) / det;
        }
    }
    return 0;
}

void multiplyRotation(const double left[3][3], double inout[3][3]) {
    double product[3][3];
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            product[row][column] = left[row][0] * inout[0][column] +
                                   left[row][1] * inout[1][column] +
                                   left[row][2] * inout[2][column];
        }
    }
    copyMatrix(product, 3, 3, inout);
}

int normalizeVector(const double* source, int n, double* destination) {
    double largest = 0.0;
    for (int k = 0; k < n; ++k) {
        largest = std::max(largest, std::fabs(source[k]));
    }
    if (largest == 0.0) {
        std::fill(destination, destination + n, 0.0);
        return n;
    }
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        // For (3e200, 4e200) the direct squares would overflow; scaled to (0.75, 1) the length is
        // 1.25 and the result (0.6, 0.8).
        destination[k] = source[k] / largest;
        sum += destination[k] * destination[k];
    }
    const double length = std::sqrt(sum);
    for (int k = 0; k < n; ++k) {
        destination[k] /= length;
    }
    return 0;
}

void copyMatrix(const double source[][3], int rows, int columns, double destination[][3]) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            destination[row][column] = source[row][column];
        }
    }
}

int matricesEqual(const double a[][3], const double b[][3], int firstRow, int firstColumn,
                  int lastRow, int lastColumn) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!(a[row][column] == b[row][column])) {
                return 0;
            }
        }
    }
    return 1;
}

}  // namespace PelmorOrvia
