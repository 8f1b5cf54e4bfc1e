/*
 * Checks the numerical integration tables of seven reference shapes: point counts, weights, stored
 * digits, point order and the polynomials that the levels integrate. Tests that treat the shapes
 * alike walk the table from AllRules, while the others build just the rules they need. Levels and
 * points are both numbered from 1, so expected values held in vectors sit at index n − 1.
 * Integrate sums weight times function in reference coordinates, and OverCollapsedPyramid puts the
 * cube-to-pyramid mapping in front of it. Stored digits and point order are compared exactly,
 * integrals within a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "massprops/integration/GaussLegendre.h"
#include "massprops/integration/HexahedronIntRule.h"
#include "massprops/integration/LinearIntRule.h"
#include "massprops/integration/PentahedronIntRule.h"
#include "massprops/integration/PyramidIntRule.h"
#include "massprops/integration/QuadrilateralIntRule.h"
#include "massprops/integration/TetrahedronIntRule.h"
#include "massprops/integration/TriangleIntRule.h"

using Pelmor::GaussLegendre;
using Pelmor::IntegrationLevel;
using Pelmor::IntegrationPoint;
using Pelmor::IntegrationRule;

namespace {

// Expectations for one shape. The two vectors run in parallel, entry n − 1 standing for level n,
// so a level added to a rule needs a new entry in both.
struct RuleCase {
    const char* name;
    std::shared_ptr<IntegrationRule> rule;
    std::vector<int> pointsPerLevel;
    // The sum of the weights of each level, and how far the table's literals may lie from it.
    std::vector<double> weightSums;
    double tolerance;
};

// The pyramid's collapsed levels 1 to 4 and 6 are built for integrands that carry the factor
// (1 − ζ)²: their sums are their own, checked through the volume they integrate.
const double kOwn = std::nan("");

// The sums are the sizes of the reference shapes: 2 × 2 = 4 for the square, 1/2 for the triangle,
// 1/2 × 2 = 1 for the wedge, 4 × 1 / 3 = 4/3 for the pyramid. Entries such as 0.4999999995 are
// what rounded table literals add up to; plain 0.5 would miss them by far more than 1e-15. Row
// order matters as well, because the test for negative weights lists its findings in this order.
std::vector<RuleCase> AllRules() {
    const double half = 0.5, sixth = 1.0 / 6.0, pyr = 4.0 / 3.0;
    return {
        {"quadrilateral",
         std::make_shared<Pelmor::QuadrilateralIntRule>(),
         {1, 4, 9},
         {4, 4, 4},
         1e-15},
        {"triangle",
         std::make_shared<Pelmor::TriangleIntRule>(),
         {1, 3, 3, 7, 13},
         {half, half, half, 0.4999999995, 0.50000000000005},
         1e-15},
        {"tetrahedron",
         std::make_shared<Pelmor::TetrahedronIntRule>(),
         {1, 4, 5},
         {sixth, sixth, sixth},
         1e-15},
        {"pentahedron",
         std::make_shared<Pelmor::PentahedronIntRule>(),
         {6, 6, 21},
         {1, 1, 0.999999999},
         1e-15},
        {"hexahedron",
         std::make_shared<Pelmor::HexahedronIntRule>(),
         {1, 8, 27, 64},
         {8, 8, 8, 8},
         1e-14},
        {"pyramid",
         std::make_shared<Pelmor::PyramidIntRule>(),
         {1, 5, 6, 8, 8, 13, 27, 8, 27},
         {kOwn, kOwn, kOwn, kOwn, 8, kOwn, 8, pyr, pyr},
         1e-14},
        {"linear",
         std::make_shared<Pelmor::LinearIntRule>(),
         {1, 2, 3, 4, 4},
         {2, 2, 2, 2, 2},
         1e-15},
    };
}

double WeightSum(const IntegrationLevel& level) {
    double sum = 0.0;
    for (const IntegrationPoint& p : level) {
        sum += p.weight;
    }
    return sum;
}

// Adds no Jacobian of its own: f must already be written in the level's reference coordinates and
// contain any mapping factor. With f = 1 the result is the sum of the weights.
double Integrate(const IntegrationLevel& level,
                 const std::function<double(double, double, double)>& f) {
    double sum = 0.0;
    for (const IntegrationPoint& p : level) {
        sum += p.weight * f(p.xi, p.eta, p.zeta);
    }
    return sum;
}

// The unit pyramid (base corners (±1, ±1, 0), apex (0, 0, 1)) in collapsed coordinates:
// x = ξ(1 − ζ)/2, y = η(1 − ζ)/2, z = (1 + ζ)/2, dV = (1 − ζ)²/8 dξ dη dζ.
double OverCollapsedPyramid(const IntegrationLevel& level,
                            const std::function<double(double, double, double)>& f) {
    return Integrate(level, [&](double xi, double eta, double zeta) {
        // q is 2 at the base and 0 at the apex. At ζ = −1 the factor is 4/8 = 1/2 and x = ξ, y =
        // η, z = 0; at ζ = 1 every (ξ, η) lands on the apex with factor 0. Integrated over the
        // cube, q²/8 gives 4 · (8/3)/8 = 4/3, the pyramid's volume.
        const double q = 1.0 - zeta;
        return q * q / 8.0 * f(xi * q / 2.0, eta * q / 2.0, (1.0 + zeta) / 2.0);
    });
}

// Packs a point into a vector so that one EXPECT_EQ compares all four numbers and prints them on
// failure. The comparison is exact, with no tolerance, though 0 and −0 count as equal.
std::vector<double> Point(const IntegrationPoint& p) {
    return {p.xi, p.eta, p.zeta, p.weight};
}

}  // namespace

TEST(IntegrationRules, LevelsAndPointCounts) {
    for (const RuleCase& c : AllRules()) {
        // Has to be an ASSERT: the loop below runs to NumLevels() and would read past the end of
        // pointsPerLevel if the rule had more levels than expected. A failure ends the test, so
        // later shapes are not looked at.
        ASSERT_EQ(c.rule->NumLevels(), static_cast<int>(c.pointsPerLevel.size())) << c.name;
        for (int n = 1; n <= c.rule->NumLevels(); ++n) {
            EXPECT_EQ(c.rule->Level(n).count, c.pointsPerLevel[n - 1]) << c.name << " level " << n;
        }
    }
}

TEST(IntegrationRules, LevelsOutsideTheTableHaveNoPoints) {
    for (const RuleCase& c : AllRules()) {
        // Covers both sides of the valid range 1 to NumLevels(): 0, a negative number, the first
        // number past the end and one far beyond it. Each must give a level with count 0 that a
        // caller can loop over without visiting a point.
        for (int n : {0, -1, c.rule->NumLevels() + 1, 1000}) {
            EXPECT_EQ(c.rule->Level(n).count, 0) << c.name << " level " << n;
        }
    }
}

TEST(IntegrationRules, WeightsAddUpToTheDomainMeasure) {
    for (const RuleCase& c : AllRules()) {
        for (int n = 1; n <= c.rule->NumLevels(); ++n) {
            // A NaN entry marks a sum that is not checked here. It needs isnan, since NaN never
            // compares equal to anything, and EXPECT_NEAR against it would fail for any weight
            // sum.
            if (std::isnan(c.weightSums[n - 1])) {
                continue;
            }
            EXPECT_NEAR(WeightSum(c.rule->Level(n)), c.weightSums[n - 1], c.tolerance)
                << c.name << " level " << n;
        }
    }
}

// Collects labels of the form "shape level.point", so "triangle 5.13" is the 13th point of level
// 5. Comparing the whole list catches a sign lost from one of the two expected weights as well as
// a new negative one elsewhere.
TEST(IntegrationRules, OnlyTheTetrahedronCentroidAndTheTriangleCentroidWeighNegative) {
    std::vector<std::string> negative;
    for (const RuleCase& c : AllRules()) {
        for (int n = 1; n <= c.rule->NumLevels(); ++n) {
            const IntegrationLevel& level = c.rule->Level(n);
            for (int i = 1; i <= level.count; ++i) {
                if (level(i).weight < 0) {
                    negative.push_back(std::string(c.name) + " " + std::to_string(n) + "." +
                                       std::to_string(i));
                }
            }
        }
    }
    EXPECT_EQ(negative, (std::vector<std::string>{"triangle 5.13", "tetrahedron 3.1"}));
}

// The four-point abscissas and weights are compared with decimal values, hence the tolerance; wa +
// wb is 1, half the length of the interval from −1 to 1. g and h must equal the expressions below
// to the last bit, because other tests reuse them in exact comparisons.
TEST(IntegrationRules, ClosedFormsMatchThePublishedValues) {
    const GaussLegendre& gl = GaussLegendre::Values();
    EXPECT_NEAR(gl.a, 0.8611363115940526, 1e-15);
    EXPECT_NEAR(gl.b, 0.3399810435848563, 1e-15);
    EXPECT_NEAR(gl.wa, 0.3478548451374538, 1e-15);
    EXPECT_NEAR(gl.wb, 0.6521451548625461, 1e-15);
    EXPECT_EQ(gl.g, 1.0 / std::sqrt(3.0));
    EXPECT_EQ(gl.h, std::sqrt(0.6));
}

// Guards the digits as stored. Replacing a rounded literal such as 0.5854102 with a more precise
// one would fail here, and for weights it would also shift the sums that AllRules expects.
TEST(IntegrationRules, LiteralsAreKeptExactly) {
    const Pelmor::TriangleIntRule triangle;
    EXPECT_EQ(Point(triangle.Level(4)(2)),
              (std::vector<double>{0.0597158717898, 0.4701420641051, 0, 0.0661970763}));
    EXPECT_EQ(Point(triangle.Level(5)(13)),
              (std::vector<double>{0.3333333333333, 0.3333333333333, 0, -0.07478502223385}));
    const Pelmor::TetrahedronIntRule tetrahedron;
    EXPECT_EQ(Point(tetrahedron.Level(2)(1)),
              (std::vector<double>{0.5854102, 0.1381966, 0.1381966, 1.0 / 24.0}));
    const Pelmor::PyramidIntRule pyramid;
    EXPECT_EQ(pyramid.Level(9)(1).weight, 0.009244044138451);
    EXPECT_EQ(pyramid.Level(9)(14).weight, 0.115552607810265);
    EXPECT_EQ(pyramid.Level(8)(2).zeta, 0.122514822655441);
}

// Polynomials each level integrates exactly over its reference domain.
TEST(IntegrationRules, ExactForPolynomialsOfTheirDegree) {
    const Pelmor::QuadrilateralIntRule quad;
    const Pelmor::HexahedronIntRule hex;
    const Pelmor::LinearIntRule line;
    const Pelmor::TriangleIntRule tri;
    const Pelmor::TetrahedronIntRule tet;
    const Pelmor::PentahedronIntRule penta;
    struct Case {
        const char* label;
        const IntegrationLevel& level;
        std::function<double(double, double, double)> f;
        // On the square, cube and line the exact value is a product of 2/(p + 1) for even powers
        // p: ξ⁴η² gives 2/5 · 2/3 = 4/15. On the triangle it is p! q!/(p + q + 2)!, so ξ³η² gives
        // 3! · 2!/7! = 12/5040 = 1/420. The tetrahedron has + 3 in place of + 2, and the wedge
        // multiplies the triangle's value by that of the ζ interval.
        double exact;
        // Wider where the level rests on rounded literals: 1e-8 for the tetrahedron's seven-digit
        // coordinates, 1e-11 for triangle levels 4 and 5 and wedge level 3.
        double tolerance;
    } cases[] = {
        {"quad 2: ξ²η²", quad.Level(2), [](double x, double y, double) { return x * x * y * y; },
         4.0 / 9.0, 1e-15},
        {"quad 3: ξ⁴η²", quad.Level(3),
         [](double x, double y, double) { return std::pow(x, 4) * y * y; }, 4.0 / 15.0, 1e-15},
        {"hex 2: ξ²η²ζ²", hex.Level(2),
         [](double x, double y, double z) { return x * x * y * y * z * z; }, 8.0 / 27.0, 1e-15},
        {"hex 3: ξ⁴η²ζ⁴", hex.Level(3),
         [](double x, double y, double z) { return std::pow(x * z, 4) * y * y; }, 8.0 / 75.0,
         1e-15},
        {"hex 4: ξ⁶η⁴ζ²", hex.Level(4),
         [](double x, double y, double z) { return std::pow(x, 6) * std::pow(y, 4) * z * z; },
         8.0 / 105.0, 1e-15},
        {"line 3: ξ⁴", line.Level(3), [](double x, double, double) { return std::pow(x, 4); }, 0.4,
         1e-15},
        {"line 4: ξ⁶", line.Level(4), [](double x, double, double) { return std::pow(x, 6); },
         2.0 / 7.0, 1e-15},
        {"line 5: ξ⁶", line.Level(5), [](double x, double, double) { return std::pow(x, 6); },
         2.0 / 7.0, 1e-15},
        {"tri 2: ξη", tri.Level(2), [](double x, double y, double) { return x * y; }, 1.0 / 24.0,
         1e-15},
        {"tri 3: ξ²", tri.Level(3), [](double x, double, double) { return x * x; }, 1.0 / 12.0,
         1e-15},
        {"tri 4: ξ³η²", tri.Level(4), [](double x, double y, double) { return x * x * x * y * y; },
         1.0 / 420.0, 1e-11},
        {"tri 5: ξ⁴η³", tri.Level(5),
         [](double x, double y, double) { return std::pow(x, 4) * std::pow(y, 3); }, 1.0 / 2520.0,
         1e-11},
        {"tet 2: ξη", tet.Level(2), [](double x, double y, double) { return x * y; }, 1.0 / 120.0,
         1e-8},
        {"tet 3: ξηζ", tet.Level(3), [](double x, double y, double z) { return x * y * z; },
         1.0 / 720.0, 1e-15},
        {"penta 1: ζ²", penta.Level(1), [](double, double, double z) { return z * z; }, 1.0 / 3.0,
         1e-15},
        {"penta 2: ξ²ζ²", penta.Level(2), [](double x, double, double z) { return x * x * z * z; },
         1.0 / 18.0, 1e-15},
        {"penta 3: ξ³η²ζ⁴", penta.Level(3),
         [](double x, double y, double z) { return x * x * x * y * y * std::pow(z, 4); },
         2.0 / 5.0 / 420.0, 1e-11},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Integrate(c.level, c.f), c.exact, c.tolerance) << c.label;
    }
}

// Reordering the points changes an integral by rounding at most, so the integral tests would not
// notice it. This test pins the sequence for code that relates results to point numbers.
TEST(IntegrationRules, PointOrderWithinLevels) {
    const GaussLegendre& gl = GaussLegendre::Values();
    const double g = gl.g, h = gl.h, a = gl.a, b = gl.b;
    const Pelmor::HexahedronIntRule hex;
    const Pelmor::LinearIntRule line;
    const Pelmor::QuadrilateralIntRule quad;
    const Pelmor::PentahedronIntRule penta;

    // ζ changes sign fastest and ξ slowest. Written in binary, i − 1 gives the signs of (ξ, η, ζ)
    // with 1 for minus: point 3 is 010, hence (g, −g, g).
    const IntegrationLevel& hex2 = hex.Level(2);
    EXPECT_EQ(Point(hex2(1)), (std::vector<double>{g, g, g, 1}));
    EXPECT_EQ(Point(hex2(2)), (std::vector<double>{g, g, -g, 1}));
    EXPECT_EQ(Point(hex2(3)), (std::vector<double>{g, -g, g, 1}));
    EXPECT_EQ(Point(hex2(8)), (std::vector<double>{-g, -g, -g, 1}));

    // Level 3: layers ζ = −h, 0, +h; (ξ, η) in the order (0, 0), (−h, h), (−h, −h), (h, h),
    // (h, −h), (−h, 0), (h, 0), (0, h), (0, −h).
    const double expected3[9][2] = {{0, 0},  {-h, h}, {-h, -h}, {h, h}, {h, -h},
                                    {-h, 0}, {h, 0},  {0, h},   {0, -h}};
    const double layers3[3] = {-h, 0, h};
    for (int layer = 0; layer < 3; ++layer) {
        for (int k = 0; k < 9; ++k) {
            // Nine points per layer, counted from 1: layer 1 with k = 0 is point 10, the centre of
            // the cube.
            const IntegrationPoint& p = hex.Level(3)(layer * 9 + k + 1);
            EXPECT_EQ((std::vector<double>{p.xi, p.eta, p.zeta}),
                      (std::vector<double>{expected3[k][0], expected3[k][1], layers3[layer]}))
                << "hex 3 point " << layer * 9 + k + 1;
        }
    }
    // A weight is the product of three one-dimensional weights, 5/9 at ±h and 8/9 at 0. Point 2 is
    // the corner (−h, h, −h) with 125/729, point 10 the centre with 512/729.
    const double five = 5.0 / 9.0, eight = 8.0 / 9.0;
    EXPECT_EQ(hex.Level(3)(2).weight, five * five * five);
    EXPECT_EQ(hex.Level(3)(10).weight, eight * eight * eight);

    // Level 4: layers ζ = −a, −b, +a, +b; the (ξ, η) of each layer's 5th and 16th points.
    const double layers4[4] = {-a, -b, a, b};
    for (int layer = 0; layer < 4; ++layer) {
        const IntegrationPoint& fifth = hex.Level(4)(layer * 16 + 5);
        const IntegrationPoint& last = hex.Level(4)(layer * 16 + 16);
        EXPECT_EQ((std::vector<double>{fifth.xi, fifth.eta, fifth.zeta}),
                  (std::vector<double>{-a, -b, layers4[layer]}));
        EXPECT_EQ((std::vector<double>{last.xi, last.eta}), (std::vector<double>{b, b}));
    }

    // Line levels 4 and 5 hold the same four abscissas and differ in order: level 4 lists them in
    // ± pairs, level 5 from left to right, as a ≈ 0.861 is larger than b ≈ 0.340.
    const std::vector<double> line4 = {line.Level(4)(1).xi, line.Level(4)(2).xi,
                                       line.Level(4)(3).xi, line.Level(4)(4).xi};
    EXPECT_EQ(line4, (std::vector<double>{-a, a, -b, b}));
    const std::vector<double> line5 = {line.Level(5)(1).xi, line.Level(5)(2).xi,
                                       line.Level(5)(3).xi, line.Level(5)(4).xi};
    EXPECT_EQ(line5, (std::vector<double>{-a, -b, b, a}));
    EXPECT_EQ(Point(line.Level(3)(3)), (std::vector<double>{0, 0, 0, 8.0 / 9.0}));

    EXPECT_EQ(Point(quad.Level(2)(1)), (std::vector<double>{-g, g, 0, 1}));
    EXPECT_EQ(Point(quad.Level(2)(4)), (std::vector<double>{g, -g, 0, 1}));
    // The point lies at 0 in ξ and at h in η, so its weight is 8/9 · 5/9 = 40/81; the corner below
    // has 5/9 · 5/9 = 25/81.
    EXPECT_EQ(Point(quad.Level(3)(3)), (std::vector<double>{0, h, 0, 40.0 / 81.0}));
    EXPECT_EQ(Point(quad.Level(3)(7)), (std::vector<double>{-h, -h, 0, 25.0 / 81.0}));

    // The wedge: the triangle's points layer by layer.
    EXPECT_EQ(Point(penta.Level(1)(1)), (std::vector<double>{0, 0.5, g, 1.0 / 6.0}));
    EXPECT_EQ(Point(penta.Level(1)(4)), (std::vector<double>{0, 0.5, -g, 1.0 / 6.0}));
    // Seven triangle points in each of three layers, so point 8 opens the middle layer at ζ = 0.
    // It is the centroid, with weight 0.1125 · 8/9 = 0.1.
    EXPECT_EQ(Point(penta.Level(3)(8)),
              (std::vector<double>{1.0 / 3.0, 1.0 / 3.0, 0, 0.1125 * eight}));
}

TEST(PyramidRule, SharesTheHexahedronLevels) {
    const Pelmor::PyramidIntRule pyramid;
    const Pelmor::HexahedronIntRule hex;
    // Pyramid level 5 must match the eight-point cube level and level 7 the 27-point one, bit for
    // bit, so a change to either cube level has to show up in the pyramid too.
    for (const auto& [pyramidLevel, hexLevel] : {std::pair{5, 2}, std::pair{7, 3}}) {
        const IntegrationLevel& p = pyramid.Level(pyramidLevel);
        const IntegrationLevel& h = hex.Level(hexLevel);
        ASSERT_EQ(p.count, h.count);
        for (int i = 1; i <= p.count; ++i) {
            EXPECT_EQ(Point(p(i)), Point(h(i))) << pyramidLevel << "." << i;
        }
    }
}

TEST(PyramidRule, CollapsedLevelsIntegrateTheUnitPyramid) {
    const Pelmor::PyramidIntRule pyramid;
    const auto one = [](double, double, double) { return 1.0; };
    const auto z = [](double, double, double z) { return z; };
    const auto y2 = [](double, double y, double) { return y * y; };
    const auto x2 = [](double x, double, double) { return x * x; };
    // Stops at 7 because levels 8 and 9 already lie in the pyramid itself and must not be given
    // the collapse factor.
    for (int n = 1; n <= 7; ++n) {
        EXPECT_NEAR(OverCollapsedPyramid(pyramid.Level(n), one), 4.0 / 3.0, 1e-14) << n;
        EXPECT_NEAR(OverCollapsedPyramid(pyramid.Level(n), z), 1.0 / 3.0, 1e-14) << n;
    }
    // Level 5 is left out because y² times the factor is of degree 4 in ζ, while its two Gauss
    // points per axis are exact only up to degree 3. Level 1 has a single point.
    for (int n : {2, 3, 4, 6, 7}) {
        EXPECT_NEAR(OverCollapsedPyramid(pyramid.Level(n), y2), 4.0 / 15.0, 1e-14) << n;
        EXPECT_NEAR(OverCollapsedPyramid(pyramid.Level(n), x2), 4.0 / 15.0, 1e-14) << n;
    }
}

// Level 6 with its second ring on the axes: exact for x², x²y² and x²z.
TEST(PyramidRule, LevelSixIsExactForTheSecondMomentTerms) {
    const IntegrationLevel& six = Pelmor::PyramidIntRule().Level(6);
    EXPECT_NEAR(OverCollapsedPyramid(six, [](double x, double y, double) { return x * x * y * y; }),
                4.0 / 63.0, 1e-14);
    EXPECT_NEAR(OverCollapsedPyramid(six, [](double x, double, double z) { return x * x * z; }),
                2.0 / 45.0, 1e-14);
    // The second ring: (−r, 0), (0, −r), (r, 0), (0, r).
    EXPECT_EQ(six(6).xi, 0.0);
    EXPECT_LT(six(6).eta, 0.0);
    EXPECT_EQ(six(5).eta, 0.0);
}

TEST(PyramidRule, RationalLevelsIntegrateThePyramidDirectly) {
    const Pelmor::PyramidIntRule pyramid;
    for (int n : {8, 9}) {
        const IntegrationLevel& level = pyramid.Level(n);
        EXPECT_NEAR(Integrate(level, [](double, double y, double) { return y * y; }), 4.0 / 15.0,
                    1e-14)
            << n;
        EXPECT_NEAR(Integrate(level, [](double, double, double z) { return z; }), 1.0 / 3.0, 1e-14)
            << n;
        for (const IntegrationPoint& p : level) {
            // At height ζ the pyramid's cross-section reaches from −(1 − ζ) to 1 − ζ, so this
            // keeps each point inside: at ζ ≈ 0.544 the limit is about 0.456.
            EXPECT_LE(std::abs(p.xi), 1.0 - p.zeta) << n;
            EXPECT_LE(std::abs(p.eta), 1.0 - p.zeta) << n;
        }
    }
    // Level 8: for (s, t) = (−, −), (−, +), (+, −), (+, +), first the upper ζ, then the lower.
    const IntegrationLevel& eight = pyramid.Level(8);
    EXPECT_LT(eight(1).xi, 0.0);
    EXPECT_LT(eight(1).eta, 0.0);
    EXPECT_GT(eight(3).eta, 0.0);
    EXPECT_EQ(eight(1).zeta, 0.544151844011225);
    EXPECT_EQ(eight(1).weight, 0.100785882079825);
    // An upper and a lower weight add up to 1/3, and four such pairs make the volume 4/3.
    EXPECT_EQ(eight(2).weight, 0.232547451253508);
}
