#pragma once

namespace Pelmor {

// The Gauss–Legendre abscissae and weights on [−1, 1] that the rule tables share, computed
// once from their closed forms.
struct GaussLegendre {
    double g;  // two points: ±1/√3, weight 1
    double h;  // three points: ±√0.6 with weight 5/9, and 0 with weight 8/9
    double a;  // four points: ±a with weight wa, ±b with weight wb
    double b;
    double wa;
    double wb;

    static const GaussLegendre& Values();
};

}  // namespace Pelmor
