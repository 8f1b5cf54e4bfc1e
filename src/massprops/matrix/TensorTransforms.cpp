/*
 * Rotates and shifts inertia tensors of order 3. Both functions fill only entries with i <= j,
 * because the packed result stores (i, j) and (j, i) as one number.
 */
#include "massprops/matrix/TensorTransforms.h"

#include "massprops/matrix/VecMatException.h"

namespace Pelmor {

SymmetricMatrix TransformTensor(const Matrix& r, const SymmetricMatrix& s) {
    const Matrix full = Matrix::FromSymmetric(s);
    SymmetricMatrix global(3);
    for (int j = 1; j <= 3; ++j) {
        const Vector right = GetCol(r, j);
        for (int i = 1; i <= j; ++i) {
            const Vector entry = (Matrix::RowOf(GetCol(r, i)) * full) * right;
            global(i, j) = entry(1);
        }
    }
    return global;
}

SymmetricMatrix ShiftInertiaTensor(const Point3& a, const Point3& b, double m,
                                   const SymmetricMatrix& s) {
    // Without this check a smaller s would be read past its entries, and a larger one would
    // silently lose its extra rows.
    VecMatException::Check(s.Order() == 3, "Cannot add triangular matrices");
    SymmetricMatrix shifted(3);
    for (int i = 1; i <= 3; ++i) {
        for (int j = i; j <= 3; ++j) {
            double bracket;
            if (i == j) {
                // The two coordinates other than i, in ascending order.
                const int e = i == 1 ? 2 : 1;
                const int f = i == 3 ? 2 : 3;
                bracket = b[e - 1] * b[e - 1] + b[f - 1] * b[f - 1] - a[e - 1] * a[e - 1] -
                          a[f - 1] * a[f - 1];
            } else {
                // With a at the origin, b = (1, 2, 0), m = 2 and s all 0, entry (1, 2) is (0 - 2)
                // * 2 = -4, and the diagonal entry (1, 1) is (4 + 0) * 2 = 8.
                bracket = a[j - 1] * a[i - 1] - b[j - 1] * b[i - 1];
            }
            shifted(i, j) = bracket * m + s(i, j);
        }
    }
    return shifted;
}

}  // namespace Pelmor
