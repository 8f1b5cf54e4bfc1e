#pragma once

#include <array>

#include "massprops/matrix/Matrix.h"
#include "massprops/matrix/Point3.h"
#include "massprops/matrix/Vector.h"

namespace Pelmor {

// One shape function at one point of the natural coordinates: its value and its partial
// derivatives by ξ, η and ζ (0 where the element has no such coordinate).
struct ShapeValue {
    double n = 0.0;
    double dXi = 0.0;
    double dEta = 0.0;
    double dZeta = 0.0;
};

// The shape functions of one element at one natural point, packed: one entry per present node,
// in slot order (corners first, then the present mid-side nodes), the rows of the element's
// coordinate matrix. Filled by ShapeFunctionSet::Evaluate; holds at most kMaxNodes entries and
// allocates nothing.
//
// The geometric products take the element's coordinate matrix (one row per present node,
// columns x, y, z). A matrix with another number of rows than Count() throws VecMatException
// "Cannot multiply matrices". Sums over the nodes run in packed order from 0.
class PackedShape {
  public:
    static constexpr int kMaxNodes = 20;

    int Count() const { return count; }
    // Entry j, counted from 1.
    const ShapeValue& operator()(int j) const { return values[j - 1]; }

    // The values, or one of the derivative rows, as a new vector of Count() numbers.
    Vector Values() const;
    Vector DerivativesXi() const;
    Vector DerivativesEta() const;
    Vector DerivativesZeta() const;

    // The point's global coordinates: Σ N_j · x_j.
    Point3 Interpolate(const Matrix& nodes) const;
    // The area of the surface per unit of ξη: with J the 2 x 3 matrix of the tangents ∂r/∂ξ and
    // ∂r/∂η, √det(J·Jᵀ), det by the order-2 formula. A determinant that is negative or not a
    // number throws InvalidJacobian.
    double SurfaceJacobian(const Matrix& nodes) const;
    // det J of the 3 x 3 matrix whose rows are ∂r/∂ξ, ∂r/∂η and ∂r/∂ζ, by Matrix::Determinant;
    // jacobian (3 x 3) receives J, so a caller that evaluates many points fills one matrix.
    // A negative determinant throws InvalidJacobian; 0 and a value that is
    // not a number pass.
    double SolidJacobian(const Matrix& nodes, Matrix& jacobian) const;

  private:
    friend class ShapeFunctionSet;

    Vector Column(double ShapeValue::*member) const;
    // One tangent: Σ (member of entry j) · x_j.
    Point3 Tangent(const Matrix& nodes, double ShapeValue::*member) const;

    int count = 0;
    std::array<ShapeValue, kMaxNodes> values{};
};

}  // namespace Pelmor
