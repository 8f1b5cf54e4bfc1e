#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ElementSums.h"
#include "ThrownText.h"
#include "massprops/elements/NastranBeamElement.h"
#include "massprops/matrix/FemPropException.h"

using Pelmor::BeamSectionRecord;
using Pelmor::Matrix;
using Pelmor::NastranBeamElement;
using Pelmor::Point3;

namespace {

using Mat3 = std::array<std::array<double, 3>, 3>;

BeamSectionRecord Section(double area, double izz = 0.0, double iyy = 0.0) {
    BeamSectionRecord r;
    r.area = area;
    r.izz = izz;
    r.iyy = iyy;
    return r;
}

Matrix ToMatrix(const Mat3& rows) {
    Matrix m(3, 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            m(i + 1, j + 1) = rows[i][j];
        }
    }
    return m;
}

const Mat3 kGlobalAxes = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

NastranBeamElement Beam(const Point3& a, const Point3& b, double rho, const BeamSectionRecord& fore,
                        const BeamSectionRecord& aft, const Mat3& axes = kGlobalAxes) {
    return NastranBeamElement({1, 2}, {a, b}, rho, fore, aft, ToMatrix(axes));
}

// The sums of a uniform beam given its mass, its centre, its inertia about the centre in element
// axes (diagonal: torsion, y, z) and its axes (rows): turned into global axes, then moved to the
// origin with the parallel-axis terms; products reported positive.
ElementSums MovedBeam(double mass, double volume, const Point3& g, const Point3& ownDiagonal,
                      const Mat3& axes) {
    double t[3][3] = {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                t[i][j] += axes[k][i] * ownDiagonal[k] * axes[k][j];
            }
            t[i][j] +=
                mass * ((i == j ? g[0] * g[0] + g[1] * g[1] + g[2] * g[2] : 0.0) - g[i] * g[j]);
        }
    }
    ElementSums s;
    s.volume = volume;
    s.mass = mass;
    s.first = {mass * g[0], mass * g[1], mass * g[2]};
    s.second = {t[0][0], t[1][1], t[2][2]};
    s.products = {-t[0][1], -t[0][2], -t[1][2]};
    return s;
}

TEST(NastranBeamElementTest, UniformBeamAlongXFromTheOrigin) {
    const double L = 2.0, A = 3.0, rho = 5.0, izz = 0.7, iyy = 0.4;
    NastranBeamElement beam =
        Beam({0, 0, 0}, {L, 0, 0}, rho, Section(A, izz, iyy), Section(A, izz, iyy));
    EXPECT_DOUBLE_EQ(beam.Length(), L);
    EXPECT_DOUBLE_EQ(beam.StructuralMass(), rho * A * L);
    EXPECT_DOUBLE_EQ(beam.NonstructuralMass(), 0.0);
    EXPECT_DOUBLE_EQ(beam.Area(), 0.0);
    EXPECT_EQ(beam.IntegrationOrder(), 5);
    ElementSums expected;
    expected.volume = A * L;
    expected.mass = rho * A * L;
    expected.first = {expected.mass * L / 2.0, 0.0, 0.0};
    expected.second = {rho * (izz + iyy) * L, rho * A * L * L * L / 3.0, rho * A * L * L * L / 3.0};
    ExpectSumsNear(SumsOf(beam), expected, "uniform");
    std::vector<double> cg;
    ASSERT_EQ(beam.CenterOfGravity(cg), 0);
    EXPECT_NEAR(cg[0], L / 2.0, 1e-12);
    EXPECT_NEAR(cg[1], 0.0, 1e-12);
    EXPECT_NEAR(cg[2], 0.0, 1e-12);
}

// The same beam moved and turned agrees with the rotation and parallel-axis formulas.
TEST(NastranBeamElementTest, MovedAndTurnedBeamFollowsTheParallelAxisRule) {
    const double L = 3.0, A = 0.5, rho = 2.0, izz = 0.03, iyy = 0.05;
    const double c = std::sqrt(0.5);
    struct Case {
        const char* label;
        Point3 start;
        Mat3 axes;
    };
    const Case cases[] = {
        {"shifted along x", {1.0, 2.0, -3.0}, kGlobalAxes},
        {"x to y", {0.5, 0.0, 1.0}, {{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}},
        {"in the x-y diagonal", {-1.0, 2.0, 0.5}, {{{c, c, 0}, {-c, c, 0}, {0, 0, 1}}}},
        {"skew",
         {2.0, -1.0, 4.0},
         {{{2.0 / 3, 2.0 / 3, 1.0 / 3},
           {-2.0 / 3, 1.0 / 3, 2.0 / 3},
           {1.0 / 3, -2.0 / 3, 2.0 / 3}}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        const Point3 end = {k.start[0] + L * k.axes[0][0], k.start[1] + L * k.axes[0][1],
                            k.start[2] + L * k.axes[0][2]};
        NastranBeamElement beam =
            Beam(k.start, end, rho, Section(A, izz, iyy), Section(A, izz, iyy), k.axes);
        const double m = rho * A * L;
        const Point3 g = {(k.start[0] + end[0]) / 2, (k.start[1] + end[1]) / 2,
                          (k.start[2] + end[2]) / 2};
        const double bending = m * L * L / 12.0;
        ExpectSumsNear(SumsOf(beam),
                       MovedBeam(m, A * L, g, {rho * (izz + iyy) * L, bending, bending}, k.axes),
                       k.label, 1e-11);
    }
}

TEST(NastranBeamElementTest, TaperEccentricityAndDensityMoveTheCentre) {
    const double L = 6.0;
    // A1 = 2, A2 = 0: volume L, centre at L/3.
    NastranBeamElement tapered = Beam({0, 0, 0}, {L, 0, 0}, 1.0, Section(2.0), Section(0.0));
    EXPECT_NEAR(tapered.Volume(), L, 1e-12);
    std::vector<double> cg;
    ASSERT_EQ(tapered.CenterOfGravity(cg), 0);
    EXPECT_NEAR(cg[0], L / 3.0, 1e-12);

    // Eccentricities ey = ez = e at both ends shift the centre by e in y and z.
    BeamSectionRecord eccentric = Section(1.5);
    eccentric.eccentricityY = 0.25;
    eccentric.eccentricityZ = 0.25;
    NastranBeamElement shifted = Beam({0, 0, 0}, {L, 0, 0}, 3.0, eccentric, eccentric);
    ASSERT_EQ(shifted.CenterOfGravity(cg), 0);
    EXPECT_NEAR(cg[0], L / 2.0, 1e-12);
    EXPECT_NEAR(cg[1], 0.25, 1e-12);
    EXPECT_NEAR(cg[2], 0.25, 1e-12);

    // Density 0: no mass, no centre, the volume still A·L.
    NastranBeamElement massless = Beam({0, 0, 0}, {L, 0, 0}, 0.0, Section(1.5), Section(1.5));
    EXPECT_EQ(massless.StructuralMass(), 0.0);
    EXPECT_NEAR(massless.Volume(), 1.5 * L, 1e-12);
    EXPECT_EQ(massless.CenterOfGravity(cg), 1);
    EXPECT_EQ(massless.SecondMoment(2), 0.0);
}

// The rigid-body mass of a beam with every section field set (tapered area, nonstructural mass,
// J and I0; both ends offset alike) equals that of the body it describes: the structural line
// mass at (x, ey, ez), the nonstructural one at (x, my, mz), and the torsional inertia about x.
// This checks the whole mass-matrix table through Φᵀ·M·Φ.
TEST(NastranBeamElementTest, RigidBodyMassMatchesTheDescribedBody) {
    const double L = 2.5, rho = 1.7;
    BeamSectionRecord fore;
    fore = {1.2, 0.3, 0.11, 0.07, 0.02, -0.4, 0.6, 0.15, -0.35};
    BeamSectionRecord aft = fore;
    aft.area = 0.5;
    aft.nonstructuralMass = 0.9;
    aft.izz = 0.05;
    aft.iyy = 0.2;
    aft.nonstructuralInertia = 0.08;
    NastranBeamElement beam = Beam({0, 0, 0}, {L, 0, 0}, rho, fore, aft);

    // Simpson's rule is exact for the cubic integrands.
    double expected[6][6] = {};
    const int steps = 64;
    for (int k = 0; k <= steps; ++k) {
        const double s = static_cast<double>(k) / steps;
        const double w = (k == 0 || k == steps ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0)) * L / steps / 3.0;
        const double x = s * L;
        const auto lerp = [s](double a, double b) { return (1 - s) * a + s * b; };
        const struct {
            double mass;
            double y, z;
        } points[] = {
            {rho * lerp(fore.area, aft.area), fore.eccentricityY, fore.eccentricityZ},
            {lerp(fore.nonstructuralMass, aft.nonstructuralMass), fore.massY, fore.massZ}};
        for (const auto& p : points) {
            // Velocity = u + θ × r for r = (x, y, z).
            const double g[3][6] = {
                {1, 0, 0, 0, p.z, -p.y}, {0, 1, 0, -p.z, 0, x}, {0, 0, 1, p.y, -x, 0}};
            for (int i = 0; i < 6; ++i) {
                for (int j = 0; j < 6; ++j) {
                    for (int r = 0; r < 3; ++r) {
                        expected[i][j] += w * p.mass * g[r][i] * g[r][j];
                    }
                }
            }
        }
        expected[3][3] += w * (rho * lerp(fore.izz + fore.iyy, aft.izz + aft.iyy) +
                               lerp(fore.nonstructuralInertia, aft.nonstructuralInertia));
    }
    const Matrix mr = beam.RigidBodyMass();
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            EXPECT_NEAR(mr(i + 1, j + 1), expected[i][j], 1e-12 * (1 + std::fabs(expected[i][j])))
                << "Mr(" << i + 1 << "," << j + 1 << ")";
        }
    }
    // The mass vectors and the masses read from them.
    EXPECT_NEAR(beam.StructuralMass(), expected[0][0] - (0.3 + 0.9) / 2 * L, 1e-12);
    EXPECT_NEAR(beam.NonstructuralMass(), (0.3 + 0.9) / 2 * L, 1e-12);
    EXPECT_NEAR(beam.Volume(), (1.2 + 0.5) / 2 * L, 1e-12);
    // The matrix is symmetric by storage; a few entries stated by the table.
    const Pelmor::SymmetricMatrix& m = beam.MassMatrix();
    EXPECT_EQ(m.Order(), 12);
    EXPECT_EQ(m(1, 2), 0.0);
    EXPECT_EQ(m(7, 8), 0.0);
    EXPECT_EQ(m(2, 8), m(3, 9));
    EXPECT_EQ(m(8, 8), m(9, 9));
}

TEST(NastranBeamElementTest, CachesResetAndRefusals) {
    NastranBeamElement beam = Beam({0, 0, 0}, {4, 0, 0}, 1.0, Section(1.0), Section(1.0));
    const double mass = beam.StructuralMass();
    EXPECT_EQ(beam.MassMatrix().Order(), 12);
    beam.SetIntegrationOrder(4);  // the same four points: the same answers, recomputed
    EXPECT_NEAR(beam.StructuralMass(), mass, 1e-12);
    EXPECT_NEAR(beam.FirstMoment(3), mass * 2.0, 1e-12);
    beam.SetIntegrationOrder(1);  // one point cannot hold the Hermite products, but the mass
    EXPECT_NEAR(beam.StructuralMass(), mass, 1e-12);
    EXPECT_EQ(beam.NumIntegrationLevels(), 5);

    EXPECT_EQ(ThrownText<Pelmor::FemPropException>([&] { beam.ProductOfInertia(2, 2); }),
              "Invalid call to ProductOfInertia");
    EXPECT_EQ(ThrownText<Pelmor::FemPropException>([] {
                  NastranBeamElement({1, 0}, {{0, 0, 0}, {1, 0, 0}}, 1.0, Section(1.0),
                                     Section(1.0), ToMatrix(kGlobalAxes));
              }),
              "Invalid node ids");
}

}  // namespace
