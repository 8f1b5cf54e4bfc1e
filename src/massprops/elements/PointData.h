#pragma once

#include <array>
#include <vector>

#include "massprops/elements/ShapeFunctionSet.h"
#include "massprops/integration/IntegrationLevel.h"
#include "massprops/matrix/Matrix.h"
#include "massprops/matrix/Vector.h"

namespace Pelmor {

// The per-point data of one element at one integration level: the global coordinates of every
// point (one row each, columns x, y, z) and its Jacobian, the surface Jacobian of a surface
// element or the determinant of a solid one. Empty until evaluated; evaluation replaces the data
// only when every point has passed, so an element whose Jacobian fails keeps none and fails the
// same way on every later query.
//
// Sums over the points run in the level's order from 0.
class PointData {
  public:
    // With √det(J·Jᵀ) at each point (PackedShape::SurfaceJacobian).
    void EvaluateSurface(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                         const Matrix& nodes, const IntegrationLevel& level);
    // With det J at each point (PackedShape::SolidJacobian).
    void EvaluateSolid(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                       const Matrix& nodes, const IntegrationLevel& level);
    void Clear();

    bool Empty() const { return jacobians.Empty(); }
    int Count() const { return jacobians.Size(); }
    // Point i (from 1): its Jacobian and its coordinate c (1 x, 2 y, 3 z).
    double Jacobian(int i) const { return jacobians(i); }
    double Coordinate(int i, int c) const { return coordinates(i, c); }

    // Σ w_i · J_i, or with a factor per point Σ w_i · f_i · J_i.
    double Integrate(const IntegrationLevel& level) const;
    double Integrate(const IntegrationLevel& level, const Vector& factors) const;

    // Moments of masses lumped at the points, point i carrying masses(i):
    //   FirstMoment(c)    Σ x_c · m
    //   SecondMoment(k)   Σ (sum of the squares of the two coordinates other than k) · m
    //   Product(i, j)     Σ m · x_i · x_j
    double FirstMoment(const Vector& masses, int coordinate) const;
    double SecondMoment(const Vector& masses, int axis) const;
    double Product(const Vector& masses, int i, int j) const;

    // The two axes other than `axis`, in ascending order: (2, 3), (1, 3), (1, 2).
    static std::array<int, 2> OtherAxes(int axis) { return {axis == 1 ? 2 : 1, axis == 3 ? 2 : 3}; }

    // A total kept in `cache` once it is greater than 0: the cached value while it is, else
    // compute() afresh.
    template <class Compute>
    static double KeptWhilePositive(double& cache, Compute compute) {
        if (cache > 0.0) {
            return cache;
        }
        const double value = compute();
        if (value > 0.0) {
            cache = value;
        }
        return value;
    }

  private:
    template <class JacobianAt>
    void Evaluate(const ShapeFunctionSet& shapes, const std::vector<int>& nodeIds,
                  const Matrix& nodes, const IntegrationLevel& level, JacobianAt jacobianAt);

    Vector jacobians;
    Matrix coordinates;
};

}  // namespace Pelmor
