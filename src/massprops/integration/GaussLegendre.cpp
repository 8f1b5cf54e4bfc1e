/*
 * Computes the shared Gauss–Legendre values once, on the first call, and hands out the same object
 * afterwards.
 */
#include "massprops/integration/GaussLegendre.h"

#include <cmath>

namespace Pelmor {

const GaussLegendre& GaussLegendre::Values() {
    static const GaussLegendre values = [] {
        const double root = std::sqrt(6.0 / 5.0);
        const double root30 = std::sqrt(30.0);
        GaussLegendre v;
        v.g = 1.0 / std::sqrt(3.0);
        v.h = std::sqrt(0.6);
        // The outer pair is a, about 0.861, and the inner pair b, about 0.340; wa + wb = 1, so the
        // four weights add up to 2.
        v.a = std::sqrt(3.0 / 7.0 + 2.0 / 7.0 * root);
        v.b = std::sqrt(3.0 / 7.0 - 2.0 / 7.0 * root);
        v.wa = (18.0 - root30) / 36.0;
        v.wb = (18.0 + root30) / 36.0;
        return v;
    }();
    return values;
}

}  // namespace Pelmor
