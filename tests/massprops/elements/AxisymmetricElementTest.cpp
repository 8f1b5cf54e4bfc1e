/*
 * Checks the axisymmetric quadrilateral and triangle elements against solids of revolution whose
 * volume, mass and moments are known in closed form. Sections are laid out in a coordinate plane
 * and swept about a global axis, and the results are compared with those formulas. Later tests
 * cover an axis that does not fit the plane, the integration level chosen at construction, and
 * sections that must throw. Plane, axis and coordinate numbers are 1-based.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ElementSums.h"
#include "ThrownText.h"
#include "massprops/elements/QuadrilateralAxiFE.h"
#include "massprops/elements/TriangleAxiFE.h"
#include "massprops/matrix/FemPropException.h"

using Pelmor::FemPropException;
using Pelmor::FiniteElementAxi3D;
using Pelmor::Point3;
using Pelmor::QuadrilateralAxiFE;
using Pelmor::TriangleAxiFE;

namespace {

const double kPi = std::acos(-1.0);

// A point of the section: r along the radial coordinate, a along the axis, 0 on the third.
Point3 At(int radial, int axis, double r, double a) {
    // Both indices are 1-based and must differ, since the axial write comes second and would
    // overwrite the radius.
    Point3 p = {0, 0, 0};
    p[radial - 1] = r;
    p[axis - 1] = a;
    return p;
}

// The ring (1 ≤ r ≤ 2) × (0 ≤ a ≤ 1) of density 1: volume 2π·∫r dA = 3π, first moment along
// the axis 2π·∫a·r dA = 1.5π, about the axis 2π·∫r³ dA = 7.5π, about an axis across it
// 2π·∫a²·r dA + π·∫r³ dA = 4.75π.
ElementSums RingSums(int axis) {
    ElementSums s;
    s.volume = s.mass = 3 * kPi;
    s.first[axis - 1] = 1.5 * kPi;
    s.second = {4.75 * kPi, 4.75 * kPi, 4.75 * kPi};
    s.second[axis - 1] = 7.5 * kPi;
    return s;
}

}  // namespace

// The ring in each of the three planes, about each axis that lies in the plane.
TEST(AxisymmetricElements, RingInEveryPlaneAboutEveryAxis) {
    // Plane p leaves out coordinate 4 - p, so the radial coordinate is the one left over: plane +
    // 2 - axis. Plane 2 with axis 1 gives 3.
    struct Case {
        int plane;
        int axis;
        int radial;
    } cases[] = {{1, 1, 2}, {1, 2, 1}, {2, 1, 3}, {2, 3, 1}, {3, 2, 3}, {3, 3, 2}};
    for (const Case& c : cases) {
        const std::string label =
            "plane " + std::to_string(c.plane) + " axis " + std::to_string(c.axis);
        // The corners run counter-clockwise in (r, a). Where the radial index is the larger one,
        // that walk is clockwise in global index order, and the area and volume must still come
        // out positive.
        const std::vector<Point3> x = {At(c.radial, c.axis, 1, 0), At(c.radial, c.axis, 2, 0),
                                       At(c.radial, c.axis, 2, 1), At(c.radial, c.axis, 1, 1)};
        QuadrilateralAxiFE e(SlotIds(4), x, 1.0, c.plane, c.axis);
        EXPECT_EQ(e.RadialIndex(), c.radial) << label;
        EXPECT_NEAR(e.Area(), 1.0, 1e-14) << label;
        ExpectSumsNear(SumsOf(e), RingSums(c.axis), label, 1e-14);
    }
}

TEST(AxisymmetricElements, RingCentreOfGravityLiesOnTheAxis) {
    QuadrilateralAxiFE e(SlotIds(4), {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, 1.0, 1, 2);
    std::vector<double> cg;
    ASSERT_EQ(e.CenterOfGravity(cg), 0);
    ASSERT_EQ(cg.size(), 3u);
    // A full revolution cancels the radial and out-of-plane moments, so these are compared
    // exactly; the axial value, 1.5π / 3π = 0.5, is allowed rounding.
    EXPECT_EQ(cg[0], 0.0);
    EXPECT_NEAR(cg[1], 0.5, 1e-15);
    EXPECT_EQ(cg[2], 0.0);
    EXPECT_EQ(e.ProductOfInertia(1, 2), 0.0);
    EXPECT_EQ(e.NonstructuralMass(), 0.0);
    EXPECT_EQ(e.Length(), 0.0);
}

// Sections touching the axis: a cylinder and cones (radius 1, height 1, density 2, axis y).
TEST(AxisymmetricElements, SectionsOnTheAxis) {
    struct Case {
        const char* label;
        std::function<std::unique_ptr<FiniteElementAxi3D>()> make;
        double volume;
        double firstAlongAxis;
        // About the axis and about x, across it; NaN where the level is not exact.
        double aboutAxis;
        double across;
        // The seven-point level's literal weights add up to 0.4999999995.
        double tolerance;
    } cases[] = {
        {"cylinder",
         [] {
             return std::make_unique<QuadrilateralAxiFE>(
                 SlotIds(4), std::vector<Point3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 2.0,
                 1, 2);
         },
         kPi, kPi, kPi, 2 * kPi * (1.0 / 3 + 1.0 / 4), 1e-14},
        {"three-node cone",
         [] {
             // Volume and axial first moment integrate r and a·r, at most quadratic, while the
             // second moments bring in the cubics r³ and a²·r, which this element's default rule
             // does not integrate exactly.
             return std::make_unique<TriangleAxiFE>(
                 SlotIds(3), std::vector<Point3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 2.0, 1, 2);
         },
         kPi / 3, kPi / 6, std::nan(""), std::nan(""), 1e-14},
        {"six-node cone",
         [] {
             // The weights fall short of 1/2 by 5e-10, a relative 1e-9. On the volume π/3 that is
             // about 1.05e-9, so 2e-9 leaves room for it.
             return std::make_unique<TriangleAxiFE>(
                 SlotIds(6),
                 WithMidpoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2}, {2, 3}, {3, 1}}), 2.0, 1,
                 2);
         },
         kPi / 3, kPi / 6, kPi / 5, kPi / 6, 2e-9},
    };
    for (const Case& c : cases) {
        std::unique_ptr<FiniteElementAxi3D> e = c.make();
        EXPECT_NEAR(e->Volume(), c.volume, c.tolerance) << c.label;
        EXPECT_NEAR(e->StructuralMass(), 2 * c.volume, 2 * c.tolerance) << c.label;
        EXPECT_NEAR(e->FirstMoment(2), c.firstAlongAxis, c.tolerance) << c.label;
        // EXPECT_NEAR fails on NaN, so the guard is needed; across is NaN in the same row as
        // aboutAxis, so one test covers both.
        if (!std::isnan(c.aboutAxis)) {
            EXPECT_NEAR(e->SecondMoment(2), c.aboutAxis, c.tolerance) << c.label;
            EXPECT_NEAR(e->SecondMoment(1), c.across, c.tolerance) << c.label;
        }
    }
}

// An axis that does not lie in the plane fails only where the radial coordinate is needed.
TEST(AxisymmetricElements, AnAxisOutsideThePlaneFailsOnlyWhereTheRadiusIsNeeded) {
    const std::vector<Point3> x = {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}};
    // Plane 1 is a real plane but axis 3 is normal to it; plane 5 names no plane. Construction
    // accepts both, and the error appears when a radius is asked for.
    for (const auto& pair : {std::array<int, 2>{1, 3}, std::array<int, 2>{5, 2}}) {
        const std::string label =
            "plane " + std::to_string(pair[0]) + " axis " + std::to_string(pair[1]);
        QuadrilateralAxiFE e(SlotIds(4), x, 1.0, pair[0], pair[1]);
        EXPECT_NEAR(e.Area(), 1.0, 1e-15) << label;
        EXPECT_EQ(e.ProductOfInertia(1, 3), 0.0) << label;
        // FirstMoment(k) belongs to coordinate 4 - k, so 4 - axis picks the moment along the axis:
        // index 1 for axis 3, index 2 for axis 2.
        const std::function<void()> refused[] = {
            [&] { e.Volume(); },
            [&] { e.TotalMass(); },
            [&] { e.SecondMoment(1); },
            [&] { e.SecondMoment(3); },
            [&] { e.FirstMoment(4 - pair[1]); },
        };
        for (const auto& q : refused) {
            EXPECT_EQ(ThrownText<FemPropException>(q), "Invalid Axisymmetric element plane/axis")
                << label;
        }
        // First moments across the axis are zero by symmetry and need no radius, so they answer
        // even here.
        for (int k = 1; k <= 3; ++k) {
            if (4 - k != pair[1]) {
                EXPECT_EQ(e.FirstMoment(k), 0.0) << label << " first moment " << k;
            }
        }
    }
}

TEST(AxisymmetricElements, DefaultLevelsFollowTheIdList) {
    const std::vector<Point3> tri = {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}};
    const std::vector<Point3> quad = {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}};
    struct Case {
        const char* label;
        std::function<std::unique_ptr<FiniteElementAxi3D>()> make;
        int level;
        int points;
    } cases[] = {
        {"three ids", [&] { return std::make_unique<TriangleAxiFE>(SlotIds(3), tri, 1, 1, 2); }, 3,
         3},
        {"six ids, mid-side nodes absent",
         [&] {
             // The slot count decides, not the nodes present: six slots select the seven-point
             // level although just three corners exist. Three coordinates suffice because the
             // trailing slots are absent.
             return std::make_unique<TriangleAxiFE>(std::vector<int>{1, 2, 3, 0, 0, 0}, tri, 1, 1,
                                                    2);
         },
         4, 7},
        {"four ids",
         [&] { return std::make_unique<QuadrilateralAxiFE>(SlotIds(4), quad, 1, 1, 2); }, 2, 4},
        {"eight ids",
         [&] {
             return std::make_unique<QuadrilateralAxiFE>(
                 SlotIds(8), WithMidpoints(quad, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), 1, 1, 2);
         },
         3, 9},
        {"five ids",
         [&] {
             return std::make_unique<QuadrilateralAxiFE>(SlotIds(5), WithMidpoints(quad, {{1, 2}}),
                                                         1, 1, 2);
         },
         3, 9},
    };
    for (const Case& c : cases) {
        std::unique_ptr<FiniteElementAxi3D> e = c.make();
        EXPECT_EQ(e->IntegrationOrder(), c.level) << c.label;
        EXPECT_EQ(e->IntegrationPoints().count, c.points) << c.label;
        e->SetIntegrationOrder(1);
        EXPECT_EQ(e->IntegrationPoints().count, 1) << c.label;
        e->SetDefaultIntegrationOrder();
        EXPECT_EQ(e->IntegrationOrder(), c.level) << c.label;
    }
}

TEST(AxisymmetricElements, InvalidSectionsAreRefused) {
    EXPECT_EQ(ThrownText<FemPropException>([] {
                  TriangleAxiFE({1, 0, 3}, {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, 1, 1, 2);
              }),
              "Invalid node ids");
    // The constructor accepts a NaN coordinate; the failure comes with the first integral. Ordered
    // comparisons with NaN are false, so a check written as determinant <= 0 would let this
    // through.
    std::vector<Point3> x = {{1, 0, 0}, {2, 0, 0}, {1, std::nan(""), 0}};
    TriangleAxiFE e(SlotIds(3), x, 1, 1, 2);
    EXPECT_EQ(ThrownText<FemPropException>([&] { e.Area(); }), "Invalid Jacobian");
    EXPECT_EQ(ThrownText<FemPropException>([&] { e.Volume(); }), "Invalid Jacobian");
}
