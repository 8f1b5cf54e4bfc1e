/*
 * Turns the packed shape entries of one natural point into vectors, coordinates and Jacobians. One
 * weighted node sum, steered by a pointer to a ShapeValue member, serves both the interpolation
 * and the surface tangents, while the solid Jacobian sums its three rows in one pass. Products
 * with the nodes first require one matrix row per packed entry.
 */
#include "massprops/elements/PackedShape.h"

#include <cmath>

#include "massprops/matrix/FemPropException.h"
#include "massprops/matrix/VecMatException.h"

namespace Pelmor {

Vector PackedShape::Values() const {
    return Column(&ShapeValue::n);
}

Vector PackedShape::DerivativesXi() const {
    return Column(&ShapeValue::dXi);
}

Vector PackedShape::DerivativesEta() const {
    return Column(&ShapeValue::dEta);
}

Vector PackedShape::DerivativesZeta() const {
    return Column(&ShapeValue::dZeta);
}

Point3 PackedShape::Interpolate(const Matrix& nodes) const {
    return Tangent(nodes, &ShapeValue::n);
}

double PackedShape::SurfaceJacobian(const Matrix& nodes) const {
    const Point3 a = Tangent(nodes, &ShapeValue::dXi);
    const Point3 b = Tangent(nodes, &ShapeValue::dEta);
    double g11 = 0.0;
    double g12 = 0.0;
    double g22 = 0.0;
    for (int c = 0; c < 3; ++c) {
        g11 += a[c] * a[c];
        g12 += a[c] * b[c];
        g22 += b[c] * b[c];
    }
    // Squared area of the parallelogram of the two tangents, so it also holds for a surface tilted
    // in space: (3, 0, 0) and (1, 2, 0) give 5·9 − 3² = 36, hence 6.
    const double det = g22 * g11 - g12 * g12;
    // A comparison with a value that is not a number is false, so this form rejects it, while
    // SolidJacobian's negated test lets it through.
    InvalidJacobian::Check(det >= 0.0);
    return std::sqrt(det);
}

double PackedShape::SolidJacobian(const Matrix& nodes, Matrix& jacobian) const {
    // The loops below read raw column pointers, so the row count must match before they start.
    VecMatException::Check(nodes.Rows() == count && nodes.Columns() == 3,
                           "Cannot multiply matrices");
    VecMatException::Check(jacobian.Rows() == 3 && jacobian.Columns() == 3,
                           "Cannot multiply matrices");
    // Rows ∂r/∂ξ, ∂r/∂η, ∂r/∂ζ, each summed over the nodes in packed order.
    for (int c = 1; c <= 3; ++c) {
        const double* column = nodes.Column(c);
        double byXi = 0.0;
        double byEta = 0.0;
        double byZeta = 0.0;
        for (int j = 0; j < count; ++j) {
            byXi += values[j].dXi * column[j];
            byEta += values[j].dEta * column[j];
            byZeta += values[j].dZeta * column[j];
        }
        jacobian(1, c) = byXi;
        jacobian(2, c) = byEta;
        jacobian(3, c) = byZeta;
    }
    const double det = Matrix::Determinant(jacobian);
    // By now jacobian already holds J, even when this throws.
    InvalidJacobian::Check(!(det < 0.0));
    return det;
}

Vector PackedShape::Column(double ShapeValue::*member) const {
    Vector column(count);
    for (int j = 1; j <= count; ++j) {
        column(j) = values[j - 1].*member;
    }
    return column;
}

Point3 PackedShape::Tangent(const Matrix& nodes, double ShapeValue::*member) const {
    VecMatException::Check(nodes.Rows() == count && nodes.Columns() == 3,
                           "Cannot multiply matrices");
    Point3 sum{};
    for (int c = 0; c < 3; ++c) {
        const double* column = nodes.Column(c + 1);
        for (int j = 0; j < count; ++j) {
            sum[c] += values[j].*member * column[j];
        }
    }
    return sum;
}

}  // namespace Pelmor
