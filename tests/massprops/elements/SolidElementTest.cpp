#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ElementSums.h"
#include "ThrownText.h"
#include "massprops/elements/HexahedronFE.h"
#include "massprops/elements/PentahedronFE.h"
#include "massprops/elements/PyramidFE.h"
#include "massprops/elements/TetrahedronFE.h"
#include "massprops/matrix/FemPropException.h"

using Pelmor::FemPropException;
using Pelmor::FiniteElement;
using Pelmor::HexahedronFE;
using Pelmor::PentahedronFE;
using Pelmor::Point3;
using Pelmor::PyramidFE;
using Pelmor::TetrahedronFE;

namespace {

using Edges = std::vector<std::array<int, 2>>;

const Edges kTetrahedronEdges = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}};
const Edges kPentahedronEdges = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 5},
                                 {3, 6}, {4, 5}, {5, 6}, {6, 4}};
const Edges kHexahedronEdges = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 6},
                                {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {8, 5}};
const Edges kPyramidEdges = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 5}};

// The corners of the box [lo, hi] in the hexahedron's slot order.
std::vector<Point3> BoxCorners(const Point3& lo, const Point3& hi) {
    return {{lo[0], lo[1], lo[2]}, {hi[0], lo[1], lo[2]}, {hi[0], hi[1], lo[2]},
            {lo[0], hi[1], lo[2]}, {lo[0], lo[1], hi[2]}, {hi[0], lo[1], hi[2]},
            {hi[0], hi[1], hi[2]}, {lo[0], hi[1], hi[2]}};
}

const std::vector<Point3> kUnitCube = BoxCorners({0, 0, 0}, {1, 1, 1});
const std::vector<Point3> kUnitTetrahedron = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const std::vector<Point3> kUnitWedge = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
// Base (±1, ±1, 0) counter-clockwise seen from the apex (0, 0, 1).
const std::vector<Point3> kUnitPyramid = {
    {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {0, 0, 1}};
// The same pyramid in the rational formulation's corner order.
const std::vector<Point3> kRationalPyramid = {
    {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {0, 0, 1}};

ElementSums Scaled(ElementSums s, double rho) {
    s.mass *= rho;
    for (int c = 0; c < 3; ++c) {
        s.first[c] *= rho;
        s.second[c] *= rho;
        s.products[c] *= rho;
    }
    return s;
}

// Closed forms with density 1, from the integrals of the monomials over each solid.
ElementSums TetrahedronSums() {
    // ∫1 = 1/6, ∫x = 1/24, ∫x² = 1/60, ∫xy = 1/120.
    return {1.0 / 6,
            1.0 / 6,
            {1.0 / 24, 1.0 / 24, 1.0 / 24},
            {1.0 / 30, 1.0 / 30, 1.0 / 30},
            {1.0 / 120, 1.0 / 120, 1.0 / 120}};
}

ElementSums PyramidSums() {
    // ∫1 = 4/3, ∫z = 1/3, ∫x² = ∫y² = 4/15, ∫z² = 2/15, odd moments in x and y vanish.
    return {4.0 / 3, 4.0 / 3, {0, 0, 1.0 / 3}, {2.0 / 5, 2.0 / 5, 8.0 / 15}, {0, 0, 0}};
}

ElementSums WedgeSums() {
    // The unit triangle times [0, 1]: ∫x = 1/6, ∫z = 1/4, ∫x² = 1/12, ∫z² = 1/6, ∫xy = 1/24,
    // ∫xz = 1/12.
    return {0.5,
            0.5,
            {1.0 / 6, 1.0 / 6, 1.0 / 4},
            {1.0 / 12 + 1.0 / 6, 1.0 / 12 + 1.0 / 6, 1.0 / 6},
            {1.0 / 24, 1.0 / 12, 1.0 / 12}};
}

struct SolidCase {
    const char* label;
    std::function<std::unique_ptr<FiniteElement>()> make;
    ElementSums expected;
};

}  // namespace

// Every kind, linear and with straight-edged mid-side nodes, at its default level, against the
// integrals over the solid about the origin.
TEST(SolidElements, DefaultLevelsIntegrateTheStraightSolidsExactly) {
    const Point3 lo = {1, -1, 2}, hi = {3, 2, 2.5};
    const SolidCase cases[] = {
        {"unit cube", [] { return std::make_unique<HexahedronFE>(SlotIds(8), kUnitCube, 1.0); },
         BoxSums({0, 0, 0}, {1, 1, 1}, 1.0)},
        {"box away from the origin, density 2.5",
         [&] { return std::make_unique<HexahedronFE>(SlotIds(8), BoxCorners(lo, hi), 2.5); },
         BoxSums(lo, hi, 2.5)},
        {"20-node box",
         [&] {
             return std::make_unique<HexahedronFE>(
                 SlotIds(20), WithMidpoints(BoxCorners(lo, hi), kHexahedronEdges), 2.5);
         },
         BoxSums(lo, hi, 2.5)},
        {"tetrahedron",
         [] { return std::make_unique<TetrahedronFE>(SlotIds(4), kUnitTetrahedron, 1.0); },
         TetrahedronSums()},
        {"10-node tetrahedron, density 3",
         [] {
             return std::make_unique<TetrahedronFE>(
                 SlotIds(10), WithMidpoints(kUnitTetrahedron, kTetrahedronEdges), 3.0);
         },
         Scaled(TetrahedronSums(), 3.0)},
        {"wedge", [] { return std::make_unique<PentahedronFE>(SlotIds(6), kUnitWedge, 1.0); },
         WedgeSums()},
        {"15-node wedge",
         [] {
             return std::make_unique<PentahedronFE>(
                 SlotIds(15), WithMidpoints(kUnitWedge, kPentahedronEdges), 1.0);
         },
         WedgeSums()},
        {"collapsed pyramid",
         [] { return std::make_unique<PyramidFE>(SlotIds(5), kUnitPyramid, 1.0, 0); },
         PyramidSums()},
        {"13-node collapsed pyramid",
         [] {
             return std::make_unique<PyramidFE>(SlotIds(13),
                                                WithMidpoints(kUnitPyramid, kPyramidEdges), 1.0, 0);
         },
         PyramidSums()},
        {"rational pyramid",
         [] { return std::make_unique<PyramidFE>(SlotIds(5), kRationalPyramid, 1.0, 1); },
         PyramidSums()},
        {"13-node rational pyramid",
         [] {
             return std::make_unique<PyramidFE>(
                 SlotIds(13), WithMidpoints(kRationalPyramid, kPyramidEdges), 1.0, 1);
         },
         PyramidSums()},
    };
    for (const SolidCase& c : cases) {
        std::unique_ptr<FiniteElement> e = c.make();
        ExpectSumsNear(SumsOf(*e), c.expected, c.label);
        EXPECT_EQ(e->StructuralMass(), e->TotalMass()) << c.label;
        EXPECT_EQ(e->NonstructuralMass(), 0.0) << c.label;
        EXPECT_EQ(e->Area(), 0.0) << c.label;
        EXPECT_EQ(e->Length(), 0.0) << c.label;
    }
}

TEST(SolidElements, UnitCubeCentreOfGravity) {
    HexahedronFE e(SlotIds(8), kUnitCube, 1.0);
    std::vector<double> cg;
    ASSERT_EQ(e.CenterOfGravity(cg), 0);
    ASSERT_EQ(cg.size(), 3u);
    for (double c : cg) {
        EXPECT_NEAR(c, 0.5, 1e-15);
    }
    EXPECT_NEAR(e.SecondMoment(1), 2.0 / 3, 1e-15);
    EXPECT_NEAR(e.ProductOfInertia(2, 1), 0.25, 1e-15);
}

// Two wedges cut from the unit cube along a vertical diagonal plane add up to the cube.
TEST(SolidElements, TwoWedgesMakeTheCube) {
    PentahedronFE a(SlotIds(6), kUnitWedge, 1.0);
    PentahedronFE b(SlotIds(6), {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
                    1.0);
    const ElementSums sa = SumsOf(a);
    const ElementSums sb = SumsOf(b);
    ElementSums sum;
    sum.volume = sa.volume + sb.volume;
    sum.mass = sa.mass + sb.mass;
    for (int c = 0; c < 3; ++c) {
        sum.first[c] = sa.first[c] + sb.first[c];
        sum.second[c] = sa.second[c] + sb.second[c];
        sum.products[c] = sa.products[c] + sb.products[c];
    }
    ExpectSumsNear(sum, BoxSums({0, 0, 0}, {1, 1, 1}, 1.0), "two wedges");
}

// A mid-side node shapes the mapping: moving the node of edge 1-2 of the
// ten-node tetrahedron by d along −y bulges face y = 0 and adds d/6 to the volume.
TEST(SolidElements, MidSideNodesShapeTheVolume) {
    for (double d : {0.1, 0.3}) {
        std::vector<Point3> x = WithMidpoints(kUnitTetrahedron, kTetrahedronEdges);
        x[4][1] -= d;
        TetrahedronFE e(SlotIds(10), x, 1.0);
        EXPECT_NEAR(e.Volume(), (1 + d) / 6, 1e-15) << d;
        // The same node absent: the linear tetrahedron.
        std::vector<int> ids = SlotIds(10);
        ids[4] = 0;
        EXPECT_NEAR(TetrahedronFE(ids, x, 1.0).Volume(), 1.0 / 6, 1e-15) << d;
    }
}

TEST(SolidElements, DefaultLevelsByKind) {
    struct Case {
        const char* label;
        std::function<std::unique_ptr<FiniteElement>()> make;
        int level;
        int points;
    } cases[] = {
        {"tetrahedron",
         [] { return std::make_unique<TetrahedronFE>(SlotIds(4), kUnitTetrahedron, 1.0); }, 3, 5},
        {"pentahedron", [] { return std::make_unique<PentahedronFE>(SlotIds(6), kUnitWedge, 1.0); },
         2, 6},
        {"hexahedron", [] { return std::make_unique<HexahedronFE>(SlotIds(8), kUnitCube, 1.0); }, 2,
         8},
        {"pyramid kind 0",
         [] { return std::make_unique<PyramidFE>(SlotIds(5), kUnitPyramid, 1.0, 0); }, 2, 5},
        {"pyramid kind 1",
         [] { return std::make_unique<PyramidFE>(SlotIds(5), kRationalPyramid, 1.0, 1); }, 8, 8},
        {"pyramid kind 7",
         [] { return std::make_unique<PyramidFE>(SlotIds(5), kUnitPyramid, 1.0, 7); }, 2, 5},
    };
    for (const Case& c : cases) {
        std::unique_ptr<FiniteElement> e = c.make();
        EXPECT_EQ(e->IntegrationOrder(), c.level) << c.label;
        EXPECT_EQ(e->IntegrationPoints().count, c.points) << c.label;
        e->SetIntegrationOrder(1);
        e->SetDefaultIntegrationOrder();
        EXPECT_EQ(e->IntegrationOrder(), c.level) << c.label;
    }
}

// A new level drops the points of the old one: the cube's centre point alone gives Ixx = 1/2.
TEST(SolidElements, ANewLevelRecomputesFromItsOwnPoints) {
    HexahedronFE e(SlotIds(8), kUnitCube, 1.0);
    EXPECT_NEAR(e.SecondMoment(1), 2.0 / 3, 1e-15);
    e.SetIntegrationOrder(1);
    EXPECT_NEAR(e.Volume(), 1.0, 1e-15);
    EXPECT_NEAR(e.SecondMoment(1), 0.5, 1e-15);
    e.SetIntegrationOrder(2);
    EXPECT_NEAR(e.SecondMoment(1), 2.0 / 3, 1e-15);
}

// Corners 1-4 and 5-8 swapped turn the cube inside out: every query that needs the points
// throws, each time it is asked.
TEST(SolidElements, InvertedElementsHaveAnInvalidJacobian) {
    std::vector<Point3> mirrored(kUnitCube.begin() + 4, kUnitCube.end());
    mirrored.insert(mirrored.end(), kUnitCube.begin(), kUnitCube.begin() + 4);
    HexahedronFE e(SlotIds(8), mirrored, 1.0);
    const std::function<void()> queries[] = {
        [&] { e.Volume(); },
        [&] { e.TotalMass(); },
        [&] { e.FirstMoment(1); },
        [&] { e.SecondMoment(2); },
        [&] { e.ProductOfInertia(1, 3); },
        [&] { e.Volume(); },
        [&] { e.SolidJacobian(0, 0, 0); },
    };
    for (const auto& q : queries) {
        EXPECT_EQ(ThrownText<FemPropException>(q), "Invalid Jacobian");
    }
    EXPECT_EQ(
        ThrownText<FemPropException>([] {
            TetrahedronFE({1, 2, 3, 4}, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, 1.0).Volume();
        }),
        "Invalid Jacobian");
}

// A flat element has a zero determinant everywhere: accepted, with no volume and no mass.
TEST(SolidElements, AFlatElementHasNoVolume) {
    std::vector<Point3> flat = kUnitCube;
    for (Point3& p : flat) {
        p[2] = 0;
    }
    HexahedronFE e(SlotIds(8), flat, 1.0);
    EXPECT_EQ(e.Volume(), 0.0);
    EXPECT_EQ(e.SolidJacobian(0.5, 0.5, 0.5), 0.0);
    std::vector<double> cg;
    EXPECT_EQ(e.CenterOfGravity(cg), 1);
}

TEST(SolidElements, NodeIdsMustFitTheKind) {
    struct Case {
        const char* label;
        std::function<void()> make;
    } cases[] = {
        {"corner absent",
         [] {
             HexahedronFE({1, 2, 3, 0, 5, 6, 7, 8}, kUnitCube, 1.0);
         }},
        {"too few ids",
         [] {
             TetrahedronFE({1, 2, 3}, kUnitTetrahedron, 1.0);
         }},
        {"more ids than slots",
         [] {
             TetrahedronFE(SlotIds(11), std::vector<Point3>(11, Point3{0, 0, 0}), 1.0);
         }},
        {"pyramid corner absent",
         [] {
             PyramidFE({1, 2, 3, 4, -1}, kUnitPyramid, 1.0, 0);
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThrownText<FemPropException>(c.make), "Invalid node ids") << c.label;
    }
}

// Straight edges with any mixture of mid-side nodes give the same box. More mixtures than the
// shape functions keep evaluated at the points are checked, so the later ones are evaluated
// afresh for each element.
TEST(SolidElements, EveryMixtureOfMidSideNodesGivesTheSameBox) {
    const Point3 lo = {1, -1, 2}, hi = {3, 2, 2.5};
    const std::vector<Point3> x = WithMidpoints(BoxCorners(lo, hi), kHexahedronEdges);
    const ElementSums box = BoxSums(lo, hi, 2.5);
    for (int pattern = 0; pattern < 300; ++pattern) {
        std::vector<int> ids = SlotIds(20);
        for (int m = 0; m < 12; ++m) {
            if ((pattern >> m & 1) == 0) {
                ids[8 + m] = 0;
            }
        }
        for (int level : {2, 3}) {
            HexahedronFE e(ids, x, 2.5);
            e.SetIntegrationOrder(level);
            ExpectSumsNear(SumsOf(e), box, "pattern " + std::to_string(pattern), 1e-12);
        }
    }
}

// The builders keep a ten-node tetrahedron whose mid-side ids are 0 as a linear one.
TEST(SolidElements, AbsentMidSideNodesNeedNoCoordinates) {
    TetrahedronFE e({1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, kUnitTetrahedron, 1.0);
    EXPECT_EQ(e.NumNodes(), 4);
    EXPECT_EQ(e.ShapeFunctions(0.25, 0.25, 0.25).Size(), 4);
    ExpectSumsNear(SumsOf(e), TetrahedronSums(), "linear tetrahedron from ten slots");
}
