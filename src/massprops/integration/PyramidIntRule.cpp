#include "massprops/integration/PyramidIntRule.h"

#include <cmath>

#include "massprops/integration/GaussLegendre.h"
#include "massprops/integration/HexahedronIntRule.h"
#include "massprops/integration/RuleTable.h"

namespace Pelmor {

namespace {

// Signs of a ring of four points on the diagonals, in their order.
const int kDiagonal[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// Signs of a ring of four points on the axes, turned by 45° from the diagonal ring.
const int kAxes[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

void AddRing(RuleTable::Points& points, const int (&signs)[4][2], double r, double zeta,
             double weight) {
    for (const auto& s : signs) {
        points.push_back({s[0] * r, s[1] * r, zeta, weight});
    }
}

RuleTable::Points CopyOf(const IntegrationLevel& level) {
    return RuleTable::Points(level.begin(), level.end());
}

RuleTable::Points LevelOne() {
    return {{0.0, 0.0, -0.5, 128.0 / 27.0}};
}

RuleTable::Points LevelTwo() {
    RuleTable::Points points;
    AddRing(points, kDiagonal, std::sqrt(128.0 / 375.0), -2.0 / 3.0, 81.0 / 100.0);
    points.push_back({0.0, 0.0, 2.0 / 5.0, 125.0 / 27.0});
    return points;
}

RuleTable::Points LevelThree() {
    RuleTable::Points points;
    AddRing(points, kDiagonal, std::sqrt(12.0 / 35.0), -2.0 / 3.0, 504.0 / 625.0);
    points.push_back({0.0, 0.0, 1.0 / 6.0, 576.0 / 625.0});
    points.push_back({0.0, 0.0, 1.0 / 2.0, 64.0 / 15.0});
    return points;
}

RuleTable::Points LevelFour() {
    const double g = GaussLegendre::Values().g;
    const double root10 = std::sqrt(10.0);
    const double zeta1 = (2.0 * root10 - 5.0) / 15.0;
    const double zeta2 = -2.0 / 3.0 - zeta1;
    const double w1 = 5.0 * (68.0 + 5.0 * root10) / 432.0;
    const double w2 = 85.0 / 54.0 - w1;
    RuleTable::Points points;
    AddRing(points, kDiagonal, g, zeta1, w1);
    AddRing(points, kDiagonal, g, zeta2, w2);
    return points;
}

// The second ring lies on the axes (see the class comment).
RuleTable::Points LevelSix() {
    RuleTable::Points points;
    AddRing(points, kDiagonal, 0.875 * std::sqrt(35.0 / 59.0), -1.0 / 7.0, 0.51500301932367154);
    AddRing(points, kAxes, (224.0 / 37.0) * std::sqrt(0.010173663478770734), -9.0 / 28.0,
            0.257183745242065);
    AddRing(points, kDiagonal, std::sqrt(1058.3714285714286) / 56.0, -127.0 / 153.0,
            0.41951573719152602);
    points.push_back({0.0, 0.0, 0.52439403607537005, 2.4740049771134101});
    return points;
}

// The two-point Gauss–Jacobi points in ζ under each of the four (±g, ±g).
RuleTable::Points LevelEight() {
    const double g = GaussLegendre::Values().g;
    const double zetas[2] = {0.544151844011225, 0.122514822655441};
    const double weights[2] = {0.100785882079825, 0.232547451253508};
    const double st[4][2] = {{-g, -g}, {-g, g}, {g, -g}, {g, g}};
    RuleTable::Points points;
    for (const auto& p : st) {
        for (int k = 0; k < 2; ++k) {
            const double q = 1.0 - zetas[k];
            points.push_back({q * p[0], q * p[1], zetas[k], weights[k]});
        }
    }
    return points;
}

// s outermost, then t, then the three Gauss–Jacobi points in ζ. The weights are the products
// of the two Gauss–Legendre weights and the Gauss–Jacobi weight, kept as literals by how many
// of s and t are 0.
RuleTable::Points LevelNine() {
    const double h = GaussLegendre::Values().h;
    const double zetas[3] = {0.705002209888498, 0.347003766038352, 0.07299402407315};
    const double weights[3][3] = {
        {0.009244044138451, 0.045137737425885, 0.048498876871879},  // both at ±h
        {0.014790470621521, 0.072220379881415, 0.077598202995006},  // one of them 0
        {0.023664752994434, 0.115552607810265, 0.124157124792009},  // both 0
    };
    const double abscissae[3] = {-h, 0.0, h};
    RuleTable::Points points;
    for (double s : abscissae) {
        for (double t : abscissae) {
            const int zeros = (s == 0.0 ? 1 : 0) + (t == 0.0 ? 1 : 0);
            for (int k = 0; k < 3; ++k) {
                const double q = 1.0 - zetas[k];
                points.push_back({q * s, q * t, zetas[k], weights[zeros][k]});
            }
        }
    }
    return points;
}

}  // namespace

const IntegrationLevel* PyramidIntRule::Table() const {
    static const RuleTable table = [] {
        const HexahedronIntRule hexahedron;
        return RuleTable({LevelOne(), LevelTwo(), LevelThree(), LevelFour(),
                          CopyOf(hexahedron.Level(2)), LevelSix(), CopyOf(hexahedron.Level(3)),
                          LevelEight(), LevelNine()});
    }();
    return table.Levels();
}

}  // namespace Pelmor
