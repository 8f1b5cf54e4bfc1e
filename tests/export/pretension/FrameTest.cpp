/*
 * Checks the frame arithmetic behind pretension export and the turning of a pre-load direction
 * into the coordinate system at a node. The first half builds small matrices, passes them to
 * abqFrame3D and its free helpers, and compares result codes as well as numbers. Output arrays are
 * often filled with marker values first, so a test can tell "written" from "left alone". The
 * second half registers three coordinate systems in a fixture, sends unit vectors through
 * transformPreLoadDirection and scales the results back to forces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ThrownText.h"
#include "caeapi/ICsys.h"
#include "export/pretension/PreLoadDirection.h"
#include "export/pretension/abqFrame3D.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Exception.h"

namespace {

using PelmorOrvia::abqFrame3D;

// Builds a frame from up to four rows of at least three values: three axis rows, then the origin.
// Rows left out keep what the default constructor set, which the three-row calls below rely on for
// their origin.
abqFrame3D Frame(const std::vector<std::vector<double>>& rows) {
    abqFrame3D frame;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int k = 0; k < 3; ++k) {
            frame.m[row][k] = rows[row][static_cast<std::size_t>(k)];
        }
    }
    return frame;
}

// Reads all four rows, so the expected list must include the origin row even when it is zero.
void ExpectFrame(const abqFrame3D& actual, const std::vector<std::vector<double>>& rows) {
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(actual.m[row][k],
                        rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)], 1e-12)
                << "row " << row << " column " << k;
        }
    }
}

const std::vector<std::vector<double>> kIdentityRows = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
// A quarter turn about Z, placed at (1, 2, 3).
const std::vector<std::vector<double>> kTurned = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 2, 3}};

// The determinant test is relative to the size of the entries.
TEST(FrameTest, InvertRotationSingularityIsRelative) {
    struct Case {
        double a, b, c;
        int result;
    };
    const Case cases[] = {
        {5e-4, 1.0, 1.0, 0},        // det 5e-4 >= 1e-6 * 1^3
        {5e-4, 1000.0, 1000.0, 1},  // det 500 < 1e-6 * 1000^3
        {0.0, 0.0, 0.0, 1},         // s = 0
        {2.0, 4.0, 0.5, 0},
    };
    for (const Case& c : cases) {
        const abqFrame3D frame = Frame({{c.a, 0, 0}, {0, c.b, 0}, {0, 0, c.c}});
        // The 7s are markers: after a refused inversion out[0][0] must still hold one.
        double out[3][3] = {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}};
        EXPECT_EQ(frame.invertRotation(out), c.result) << c.a << " " << c.b << " " << c.c;
        if (c.result == 0) {
            // The inverse of a diagonal matrix holds the reciprocals, so 5e-4 becomes 2000.
            EXPECT_DOUBLE_EQ(out[0][0], 1.0 / c.a);
            EXPECT_DOUBLE_EQ(out[1][1], 1.0 / c.b);
            EXPECT_DOUBLE_EQ(out[2][2], 1.0 / c.c);
            EXPECT_EQ(out[0][1], 0.0);
        } else {
            EXPECT_EQ(out[0][0], 7.0) << "a singular rotation leaves out alone";
        }
    }
}

// A full matrix: the inverse times the matrix is the identity.
TEST(FrameTest, InvertRotationOfAFullMatrix) {
    // The determinant is 2 * (-6 - 20) + 1 * (-2 - 0) = -54, so this also covers a negative
    // determinant, which must not count as singular.
    const abqFrame3D frame = Frame({{2, -1, 0}, {1, 3, 4}, {0, 5, -2}});
    double inverse[3][3];
    ASSERT_EQ(frame.invertRotation(inverse), 0);
    double left[3][3];
    // multiplyRotation leaves the product in its second argument, so it works on a copy and the
    // const frame stays as it was.
    PelmorOrvia::copyMatrix(frame.m, 3, 3, left);
    PelmorOrvia::multiplyRotation(inverse, left);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_NEAR(left[row][column], row == column ? 1.0 : 0.0, 1e-12);
        }
    }
}

TEST(FrameTest, NormalizeVector) {
    double zero[3] = {0, 0, 0};
    double out[3] = {9, 9, 9};
    // A zero vector has no direction: the call reports 3 and overwrites the 9s with zeros.
    EXPECT_EQ(PelmorOrvia::normalizeVector(zero, 3, out), 3);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], 0.0);

    // Scaled by the largest component first: no overflow at 1e300, no underflow at 1e-300.
    for (double scale : {1.0, 1e300, 1e-300, -4.0}) {
        // A 3-4-5 triangle, so the unit vector is (0.6, 0, 0.8) at any scale. Squaring 3e300
        // directly would overflow. The same array is input and output, so in-place use is covered
        // too, and a scale of -4 must keep its sign.
        double v[3] = {3 * scale, 0, 4 * scale};
        EXPECT_EQ(PelmorOrvia::normalizeVector(v, 3, v), 0) << scale;
        const double sign = scale < 0 ? -1.0 : 1.0;
        EXPECT_DOUBLE_EQ(v[0], 0.6 * sign) << scale;
        EXPECT_DOUBLE_EQ(v[2], 0.8 * sign) << scale;
    }
}

TEST(FrameTest, MatricesEqualIsExactAndRefusesNotANumber) {
    const abqFrame3D a = Frame(kTurned);
    abqFrame3D b = Frame(kTurned);
    // The last two arguments are inclusive end indexes: with 3, 2 the change to m[3][2] below is
    // noticed, with 2, 2 the origin row is left out.
    EXPECT_EQ(PelmorOrvia::matricesEqual(a.m, b.m, 0, 0, 3, 2), 1);
    b.m[3][2] = 3.0000000001;
    EXPECT_EQ(PelmorOrvia::matricesEqual(a.m, b.m, 0, 0, 3, 2), 0);
    EXPECT_EQ(PelmorOrvia::matricesEqual(a.m, b.m, 0, 0, 2, 2), 1);
    b = a;
    b.m[1][1] = std::numeric_limits<double>::quiet_NaN();
    // Both matrices hold the NaN in the same place, yet must differ, because a NaN never compares
    // equal to itself.
    abqFrame3D c = b;
    EXPECT_EQ(PelmorOrvia::matricesEqual(b.m, c.m, 0, 0, 3, 2), 0);
}

// The result codes and frames of the three modes.
TEST(FrameTest, ExpressModes) {
    const abqFrame3D identity;
    const abqFrame3D turned = Frame(kTurned);
    abqFrame3D out = Frame(kTurned);

    EXPECT_EQ(identity.express(identity, 2, out), 0);
    ExpectFrame(out, kIdentityRows);

    // Mode 2 hands the argument frame back unchanged. The code tells what differs from the
    // identity: 0 nothing, 1 the origin only, 2 the rotation only, 3 both.
    EXPECT_EQ(identity.express(turned, 2, out), 3);
    ExpectFrame(out, kTurned);
    EXPECT_EQ(identity.express(Frame({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 5}}), 2, out), 1);
    EXPECT_EQ(identity.express(Frame({{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}), 2, out), 2);

    // The global frame in the turned one: inverse rotation, origin turned and negated.
    EXPECT_EQ(turned.express(identity, 1, out), 3);
    // The origin (1, 2, 3) along the turned axes is (2, -1, 3), negated (-2, 1, -3). The rotation
    // is the transpose of the turned one.
    ExpectFrame(out, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {-2, 1, -3}});

    // B in A: B = A gives the identity; a frame shifted by (1, 0, 0) in global terms sits at
    // (0, -1, 0) in A's terms.
    EXPECT_EQ(turned.express(turned, 0, out), 0);
    ExpectFrame(out, kIdentityRows);
    abqFrame3D shifted = turned;
    shifted.m[3][0] += 1.0;
    EXPECT_EQ(turned.express(shifted, 0, out), 1);
    ExpectFrame(out, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}});

    // A singular A in modes 0 and 1 answers 1 and leaves out alone.
    const abqFrame3D flat = Frame({{1, 0, 0}, {0, 1, 0}, {0, 0, 0}});
    // Resets out to a known frame, since code 1 also stands for a pure shift; only the untouched
    // frame shows that nothing was computed.
    out = turned;
    EXPECT_EQ(flat.express(identity, 1, out), 1);
    EXPECT_EQ(flat.express(turned, 0, out), 1);
    ExpectFrame(out, kTurned);
}

// The pre-load force direction in the node's displacement system.
class PreLoadDirectionTest : public ::testing::Test {
  protected:
    // System 5 is a quarter turn about Z at the global origin: its X axis is global Y and its Y
    // axis is global -X.
    PreLoadDirectionTest() {
        systems.Add(5, Tarvik::Caeapi::kRectangularCsys, {0, 0, 0}, {0, 1, 0}, {-1, 0, 0},
                    {0, 0, 1});
        // Cylindrical and spherical systems at (1, 0, 0) with the global axes.
        systems.Add(6, Tarvik::Caeapi::kCylindricalCsys, {1, 0, 0}, {1, 0, 0}, {0, 1, 0},
                    {0, 0, 1});
        systems.Add(7, Tarvik::Caeapi::kSphericalCsys, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    }

    // The force's components in the system at the node, as the step writer computes them.
    std::vector<double> Components(int label, std::vector<double> position,
                                   std::vector<double> force) {
        // The transformation works in place on a unit vector, so the length is taken out first and
        // multiplied back afterwards. The force must not be zero, or the division gives NaN.
        const double length =
            std::sqrt(force[0] * force[0] + force[1] * force[1] + force[2] * force[2]);
        double unit[3] = {force[0] / length, force[1] / length, force[2] / length};
        PelmorOrvia::transformPreLoadDirection(systems, label, position.data(), unit);
        return {length * unit[0], length * unit[1], length * unit[2]};
    }

    PelmorOrvia::CsysManager systems;
};

TEST_F(PreLoadDirectionTest, ComponentsAlongTheSystemAtTheNode) {
    struct Case {
        const char* what;
        int label;
        std::vector<double> position;
        std::vector<double> force;
        std::vector<double> expected;
    };
    // Positions count relative to the system's origin. For (1, 2, 0) in system 6 the offset is (0,
    // 2, 0), so radial is Y and tangential is -X. For (2, 0, 1) in system 7 the offset is (1, 0,
    // 1), parallel to the force (3, 0, 3), so its whole length 3 * sqrt(2) is radial. On the axis,
    // the pole or the origin no radial or tangential direction is defined, and the stored axes
    // apply.
    const Case cases[] = {
        {"rectangular, anywhere", 5, {7, 8, 9}, {3, 0, 4}, {0, -3, 4}},
        {"cylindrical, on the system's Y axis: radial", 6, {1, 2, 0}, {0, 5, 0}, {5, 0, 0}},
        {"cylindrical, tangential and axial", 6, {1, 2, 4}, {-2, 0, 3}, {0, 2, 3}},
        {"cylindrical, on the axis: stored axes", 6, {1, 0, 7}, {1, 2, 3}, {1, 2, 3}},
        {"spherical, on the X axis", 7, {3, 0, 0}, {2, 1, 1}, {2, 1, 1}},
        {"spherical, on the pole: stored axes", 7, {1, 0, 2}, {0, 0, 6}, {0, 0, 6}},
        {"spherical, off the axes: radial", 7, {2, 0, 1}, {3, 0, 3}, {3 * std::sqrt(2.0), 0, 0}},
        {"spherical, on the Y axis", 7, {1, 4, 0}, {1, 2, 3}, {2, -1, 3}},
        {"spherical, at the origin: stored axes", 7, {1, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        const std::vector<double> actual = Components(c.label, c.position, c.force);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(actual[k], c.expected[k], 1e-12) << c.what << " component " << k;
        }
    }
}

TEST_F(PreLoadDirectionTest, UnknownLabelThrows) {
    double position[3] = {0, 0, 0};
    double unit[3] = {1, 0, 0};
    // The fixture registers only labels 5, 6 and 7, so 99 has to throw. Only part of the message
    // is matched, leaving the rest of its wording free.
    const std::string thrown = ThrownText<PelmorOrvia::Exception>(
        [&] { PelmorOrvia::transformPreLoadDirection(systems, 99, position, unit); });
    EXPECT_NE(thrown.find("Invalid Csys label"), std::string::npos) << thrown;
}

}  // namespace
