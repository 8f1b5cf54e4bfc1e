/*
 * Checks the mass properties of quadrilateral and triangular shells against integrals known in
 * closed form, and the errors raised for input that does not fit. Most tests build a small element
 * on the unit square or unit right triangle, query it through FiniteElement2D or its own type, and
 * compare with sums scaled by mass per unit area. The integration level is state of the element:
 * setting it changes the points that later queries use, so the tests that switch levels depend on
 * the order of their calls. Bad ids and thicknesses are reported by the constructor, a bad
 * Jacobian only by the queries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "ElementSums.h"
#include "ThrownText.h"
#include "massprops/elements/QuadrilateralFE.h"
#include "massprops/elements/TriangleFE.h"
#include "massprops/matrix/FemPropException.h"

using Pelmor::FemPropException;
using Pelmor::FiniteElement2D;
using Pelmor::Point3;
using Pelmor::QuadrilateralFE;
using Pelmor::TriangleFE;

namespace {

const std::vector<Point3> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
// The same square with corners 2 and 4 exchanged, which turns its normal to -z.
const std::vector<Point3> kReversedSquare = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
const std::vector<Point3> kTriangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
// Corner pairs by 1-based number; the order gives slots 5 to 8 of the square, and below slots 4 to
// 6 of the triangle.
const std::vector<std::array<int, 2>> kQuadrilateralEdges = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
const std::vector<std::array<int, 2>> kTriangleEdges = {{1, 2}, {2, 3}, {3, 1}};

// The unit square in the x-y plane as a shell of mass m per unit area.
ElementSums SquareSums(double volume, double m) {
    // Second moments are about the axes: Ixx = ∫y² dm = m/3 since z = 0, and Izz = ∫(x² + y²) dm =
    // 2m/3. Volume is a separate argument because nonstructural mass adds to m without adding
    // volume.
    return {volume, m, {m / 2, m / 2, 0}, {m / 3, m / 3, 2 * m / 3}, {m / 4, 0, 0}};
}

// The unit right triangle as a shell of mass m per unit area: ∫x = 1/6, ∫x² = 1/12, ∫xy = 1/24.
ElementSums TriangleSums(double volume, double m) {
    // The area is 1/2, so the mass is m/2, while m stays the mass per unit area. Izz is m · (1/12
    // + 1/12) = m/6.
    return {volume, m / 2, {m / 6, m / 6, 0}, {m / 12, m / 12, m / 6}, {m / 24, 0, 0}};
}

// Holds a maker instead of an element, so that each element is built in the loop. The area has its
// own field because ElementSums does not carry it.
struct ShellCase {
    const char* label;
    std::function<std::unique_ptr<FiniteElement2D>()> make;
    double area;
    ElementSums expected;
};

}  // namespace

TEST(ShellElements, FlatShellsAgainstClosedForms) {
    const ShellCase cases[] = {
        {"square, t 0.1, density 2",
         [] {
             return std::make_unique<QuadrilateralFE>(SlotIds(4), kSquare, std::vector<double>{0.1},
                                                      2.0, 0.0);
         },
         1.0, SquareSums(0.1, 0.2)},
        {"square listed the other way round",
         [] {
             // Listing the corners clockwise must not change the sign of area, volume or mass.
             return std::make_unique<QuadrilateralFE>(SlotIds(4), kReversedSquare,
                                                      std::vector<double>{0.1}, 2.0, 0.0);
         },
         1.0, SquareSums(0.1, 0.2)},
        {"eight-node square with midpoints",
         [] {
             // One thickness serves all eight nodes, and midpoints on straight edges leave the
             // sums as they were.
             return std::make_unique<QuadrilateralFE>(SlotIds(8),
                                                      WithMidpoints(kSquare, kQuadrilateralEdges),
                                                      std::vector<double>{0.1}, 2.0, 0.0);
         },
         1.0, SquareSums(0.1, 0.2)},
        {"square with a nonstructural mass of 5 per area",
         [] {
             // Mass per area is 0.1 · 2 + 5 = 5.2, while the volume stays at 0.1.
             return std::make_unique<QuadrilateralFE>(SlotIds(4), kSquare, std::vector<double>{0.1},
                                                      2.0, 5.0);
         },
         1.0, SquareSums(0.1, 5.2)},
        {"triangle, t 1, density 1",
         [] {
             return std::make_unique<TriangleFE>(SlotIds(3), kTriangle, std::vector<double>{1.0},
                                                 1.0, 0.0);
         },
         0.5, TriangleSums(0.5, 1.0)},
        {"six-node triangle with midpoints, t 0.5, density 4",
         [] {
             // Mass per area is 0.5 · 4 = 2, and the volume is the area 0.5 times the thickness
             // 0.5.
             return std::make_unique<TriangleFE>(SlotIds(6),
                                                 WithMidpoints(kTriangle, kTriangleEdges),
                                                 std::vector<double>{0.5}, 4.0, 0.0);
         },
         0.5, TriangleSums(0.25, 2.0)},
    };
    for (const ShellCase& c : cases) {
        std::unique_ptr<FiniteElement2D> e = c.make();
        EXPECT_NEAR(e->Area(), c.area, 1e-14) << c.label;
        ExpectSumsNear(SumsOf(*e), c.expected, c.label, 1e-14);
    }
}

TEST(ShellElements, NonstructuralMassAddsMassAndKeepsTheCentre) {
    QuadrilateralFE e(SlotIds(4), kSquare, {0.1}, 2.0, 5.0);
    EXPECT_NEAR(e.StructuralMass(), 0.2, 1e-15);
    // The argument is a mass per unit area; it equals the mass here only because the area is 1.
    EXPECT_NEAR(e.NonstructuralMass(), 5.0, 1e-14);
    EXPECT_NEAR(e.TotalMass(), 5.2, 1e-14);
    std::vector<double> cg;
    // The return value 0 means that a centre was found. Fatal, like the size check, because cg is
    // indexed below.
    ASSERT_EQ(e.CenterOfGravity(cg), 0);
    ASSERT_EQ(cg.size(), 3u);
    EXPECT_NEAR(cg[0], 0.5, 1e-14);
    EXPECT_NEAR(cg[1], 0.5, 1e-14);
    EXPECT_EQ(cg[2], 0.0);
}

// Corner thicknesses are interpolated with the corner functions alone: values given for the
// mid-side nodes are not used.
TEST(ShellElements, ThicknessVariesBetweenTheCornersOnly) {
    // Corners 1 and 2 lie at y = 0 and corners 3 and 4 at y = 1, so t = 0.1 + 0.2y, with a mean of
    // 0.2 over the square.
    QuadrilateralFE linear(SlotIds(4), kSquare, {0.1, 0.1, 0.3, 0.3}, 2.0, 0.0);
    // The 9s are far from the corner values, so any use of them would upset each of the checks
    // below.
    QuadrilateralFE quadratic(SlotIds(8), WithMidpoints(kSquare, kQuadrilateralEdges),
                              {0.1, 0.1, 0.3, 0.3, 9, 9, 9, 9}, 2.0, 0.0);
    for (QuadrilateralFE* e : {&linear, &quadratic}) {
        EXPECT_NEAR(e->Volume(), 0.2, 1e-15);
        EXPECT_NEAR(e->Thickness(0.0, 0.0), 0.2, 1e-15);
        // Natural point (-1, 1) is corner 4, where the thickness is exactly the value given for
        // that corner.
        EXPECT_NEAR(e->Thickness(-1.0, 1.0), 0.3, 1e-15);
        // ρ·∫ t·y dA with t = 0.1 + 0.2y.
        EXPECT_NEAR(e->FirstMoment(2), 2.0 * (0.05 + 0.2 / 3), 1e-15);
    }
    // A thickness of 0 at one corner is accepted as long as the list has one value per corner.
    TriangleFE triangle(SlotIds(3), kTriangle, {0.0, 0.3, 0.6}, 1.0, 0.0);
    // ∫ (0.3x + 0.6y) dA over the unit triangle.
    EXPECT_NEAR(triangle.Volume(), 0.9 / 6, 1e-15);
}

// A square tilted out of the x-y plane: the surface Jacobian measures the true area.
TEST(ShellElements, SurfaceJacobianMeasuresTheAreaInSpace) {
    // The corners lie on the plane z = x. The sides along y keep length 1 and the other two have
    // length √2, so the area is √2, where the projection on the x-y plane would give 1.
    QuadrilateralFE e(SlotIds(4), {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}}, {1}, 1.0, 0.0);
    EXPECT_NEAR(e.Area(), std::sqrt(2.0), 1e-14);
    // The natural square has area 4, and the mapping of a parallelogram is uniform, so the
    // Jacobian is √2 / 4 at any point.
    EXPECT_NEAR(e.SurfaceJacobian(0.2, -0.4), std::sqrt(2.0) / 4, 1e-15);
    // ∫ z dm = ∫ x dm on the plane z = x.
    EXPECT_NEAR(e.FirstMoment(1), e.FirstMoment(3), 1e-15);
    // The mass is √2 with thickness and density 1, and the centre is at x = 1/2.
    EXPECT_NEAR(e.FirstMoment(1), std::sqrt(2.0) / 2, 1e-14);
}

// For triangles the length of the id list decides, not the number of present nodes: six ids give
// level 3 even when the last three are 0. Levels 2 and 3 both use three points there, so the point
// count alone would not tell them apart.
TEST(ShellElements, DefaultLevelsFollowTheIdList) {
    struct Case {
        const char* label;
        std::function<std::unique_ptr<FiniteElement2D>()> make;
        int level;
        int points;
    } cases[] = {
        {"four-node quadrilateral",
         [] {
             return std::make_unique<QuadrilateralFE>(SlotIds(4), kSquare, std::vector<double>{1},
                                                      1, 0);
         },
         3, 9},
        {"eight-node quadrilateral",
         [] {
             return std::make_unique<QuadrilateralFE>(SlotIds(8),
                                                      WithMidpoints(kSquare, kQuadrilateralEdges),
                                                      std::vector<double>{1}, 1, 0);
         },
         3, 9},
        {"three ids",
         [] {
             return std::make_unique<TriangleFE>(SlotIds(3), kTriangle, std::vector<double>{1}, 1,
                                                 0);
         },
         2, 3},
        {"six ids",
         [] {
             return std::make_unique<TriangleFE>(SlotIds(6),
                                                 WithMidpoints(kTriangle, kTriangleEdges),
                                                 std::vector<double>{1}, 1, 0);
         },
         3, 3},
        {"six ids, mid-side nodes absent",
         [] {
             // Three positions are enough, because the absent mid-side nodes need none.
             return std::make_unique<TriangleFE>(std::vector<int>{1, 2, 3, 0, 0, 0}, kTriangle,
                                                 std::vector<double>{1}, 1, 0);
         },
         3, 3},
    };
    for (const Case& c : cases) {
        std::unique_ptr<FiniteElement2D> e = c.make();
        EXPECT_EQ(e->IntegrationOrder(), c.level) << c.label;
        EXPECT_EQ(e->IntegrationPoints().count, c.points) << c.label;
        // Moves away from the default first; otherwise the reset would pass without doing
        // anything.
        e->SetIntegrationOrder(1);
        e->SetDefaultIntegrationOrder();
        EXPECT_EQ(e->IntegrationOrder(), c.level) << c.label;
    }
}

// A new level drops the points of the old one: the square's centre point alone gives
// Izz = m·(1/4 + 1/4).
TEST(ShellElements, ANewLevelRecomputesFromItsOwnPoints) {
    QuadrilateralFE e(SlotIds(4), kSquare, {0.1}, 2.0, 0.0);
    // Izz = m · (1/3 + 1/3) with m = 0.2. Asking before the level changes makes the element use
    // its first set of points, so that stale results would show afterwards.
    EXPECT_NEAR(e.SecondMoment(3), 0.2 * 2 / 3, 1e-15);
    e.SetIntegrationOrder(1);
    // The Jacobian is constant on this square, so even one point gives the exact area; only the
    // second moment shows the coarser level.
    EXPECT_NEAR(e.Area(), 1.0, 1e-15);
    // 0.2 · (1/4 + 1/4) = 0.1, against 0.1333 at level 3.
    EXPECT_NEAR(e.SecondMoment(3), 0.1, 1e-15);
    e.SetIntegrationOrder(3);
    EXPECT_NEAR(e.SecondMoment(3), 0.2 * 2 / 3, 1e-15);
}

// A coordinate that is not a number makes det(J·Jᵀ) not a number: every query that needs the
// points throws, each time it is asked.
TEST(ShellElements, AJacobianThatIsNotANumberIsInvalid) {
    std::vector<Point3> x = kSquare;
    // Only z of corner 3 is spoiled. Construction on the next line still succeeds, as coordinates
    // are not judged until a query needs them.
    x[2][2] = std::numeric_limits<double>::quiet_NaN();
    QuadrilateralFE e(SlotIds(4), x, {0.1}, 2.0, 0.0);
    // The order matters: Area() comes back after other queries have failed, to show that a failed
    // attempt is not taken for a finished one. SurfaceJacobian() evaluates at a point of the
    // caller's choice and must refuse as well.
    const std::function<void()> queries[] = {
        [&] { e.Area(); },
        [&] { e.Volume(); },
        [&] { e.TotalMass(); },
        [&] { e.FirstMoment(3); },
        [&] { e.SecondMoment(1); },
        [&] { e.Area(); },
        [&] { e.SurfaceJacobian(0, 0); },
    };
    for (const auto& q : queries) {
        EXPECT_EQ(ThrownText<FemPropException>(q), "Invalid Jacobian");
    }
}

// Each maker builds a temporary and asks it nothing, so the exception has to come from the
// constructor.
TEST(ShellElements, ConstructionRefusesIdsAndThicknessesThatDoNotFit) {
    struct Case {
        const char* label;
        std::function<void()> make;
        const char* text;
    } cases[] = {
        {"corner id 0",
         [] {
             // A 0 marks an absent node, which is allowed for mid-side slots but not for a corner.
             QuadrilateralFE({1, 0, 3, 4}, kSquare, {1}, 1, 0);
         },
         "Invalid node ids"},
        {"nine ids", [] { QuadrilateralFE(SlotIds(9), std::vector<Point3>(9), {1}, 1, 0); },
         "Invalid node ids"},
        {"two triangle ids",
         [] {
             TriangleFE({1, 2}, kTriangle, {1}, 1, 0);
         },
         "Invalid node ids"},
        {"no thickness", [] { QuadrilateralFE(SlotIds(4), kSquare, {}, 1, 0); },
         "Invalid thicknesses"},
        {"two thicknesses for four corners",
         [] {
             // One value for the whole element or one per corner is accepted in the tests above;
             // two values for four corners are neither.
             QuadrilateralFE(SlotIds(4), kSquare, {1, 2}, 1, 0);
         },
         "Invalid thicknesses"},
    };
    for (const Case& c : cases) {
        // Compares the text as well as the type, since both kinds of refusal throw the same
        // exception class.
        EXPECT_EQ(ThrownText<FemPropException>(c.make), c.text) << c.label;
    }
}
