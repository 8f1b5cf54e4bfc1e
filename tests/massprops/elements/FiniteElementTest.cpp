/*
 * Tests the finite-element base class through a probe whose integrals are coded numbers, then the
 * point-mass element with hand-computed values. Because the probe journals what it computes, a
 * test can tell a cached answer from a fresh one and see that bad arguments are refused before any
 * work is done. The probe starts at level 2, so its moments begin at 200 until a test selects
 * another level. The node tests check how absent slots are squeezed out of the coordinate matrix.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ThrownText.h"
#include "massprops/elements/FiniteElement.h"
#include "massprops/elements/FiniteElement0D.h"
#include "massprops/integration/HexahedronIntRule.h"
#include "massprops/matrix/FemPropException.h"
#include "massprops/matrix/VecMatException.h"

using Pelmor::FemPropException;
using Pelmor::FiniteElement;
using Pelmor::FiniteElement0D;
using Pelmor::Point3;
using Pelmor::SymmetricMatrix;

namespace {

// An element whose integrals name what was asked and at which level: the first moment of
// coordinate c is 100·level + c, the second moment about axis k 100·level + 10·k + k, the
// product (i, j) 100·level + 10·i + j. It journals every integral it computes and counts its
// cache resets.
class ProbeElement : public FiniteElement {
  public:
    ProbeElement(const std::vector<int>& ids, const std::vector<Point3>& coordinates,
                 double structural = 1.0, double nonstructural = 0.0)
        : FiniteElement(ids, 1.0), structural(structural), nonstructural(nonstructural) {
        // These calls belong in the body: by then rule is constructed and virtual calls reach this
        // class's overrides.
        SetNodeCoordinates(coordinates);
        SetIntegrationOrder(2);
    }
    explicit ProbeElement(double structural = 1.0, double nonstructural = 0.0)
        : ProbeElement({1}, {{0, 0, 0}}, structural, nonstructural) {}

    void SetDefaultIntegrationOrder() override { SetIntegrationOrder(2); }
    double StructuralMass() override { return structural; }
    double NonstructuralMass() override { return nonstructural; }
    double Volume() override { return 0.0; }
    void ResetCaches() override { ++resets; }

    using FiniteElement::NodeCoordinates;

    std::vector<std::string> journal;
    int resets = 0;

  protected:
    const Pelmor::IntegrationRule* Rule() const override { return &rule; }
    double ComputeFirstMoment(int c) override {
        journal.push_back("F" + std::to_string(c));
        return 100.0 * IntegrationOrder() + c;
    }
    double ComputeSecondMoment(int k) override {
        journal.push_back("S" + std::to_string(k));
        return 100.0 * IntegrationOrder() + 11.0 * k;
    }
    double ComputeProductOfInertia(int i, int j) override {
        journal.push_back("P" + std::to_string(i) + std::to_string(j));
        return 100.0 * IntegrationOrder() + 10.0 * i + j;
    }

  private:
    Pelmor::HexahedronIntRule rule;
    double structural;
    double nonstructural;
};

// Upper triangle column by column: 11, 12, 22, 13, 23, 33. The expected lists below use this
// order.
std::vector<double> AsPacked(const SymmetricMatrix& s) {
    return {s(1, 1), s(1, 2), s(2, 2), s(1, 3), s(2, 3), s(3, 3)};
}

// Touches nine distinct quantities: three first moments, three second moments and three products.
std::vector<double> AllMoments(FiniteElement& e) {
    std::vector<double> values;
    for (int k = 1; k <= 3; ++k) {
        values.push_back(e.FirstMoment(k));
    }
    const std::vector<double> tensor = AsPacked(e.InertiaTensor());
    values.insert(values.end(), tensor.begin(), tensor.end());
    return values;
}

}  // namespace

TEST(FiniteElementBase, FirstMomentsAreNumberedByPlane) {
    ProbeElement e;
    // Index k names the plane, and the integral runs over the coordinate normal to it, 4 - k. At
    // level 2, FirstMoment(1) therefore asks for coordinate 3 and gets 200 + 3.
    EXPECT_EQ(e.FirstMoment(1), 203);  // ∫ z dm
    EXPECT_EQ(e.FirstMoment(2), 202);  // ∫ y dm
    EXPECT_EQ(e.FirstMoment(3), 201);  // ∫ x dm
    EXPECT_EQ(e.journal, (std::vector<std::string>{"F3", "F2", "F1"}));
}

TEST(FiniteElementBase, EachMomentIsComputedOnce) {
    ProbeElement e;
    AllMoments(e);
    AllMoments(e);
    // Served from the entry stored for (1, 3), which is why the value is 213 and not 231, and the
    // count stays at nine.
    EXPECT_EQ(e.ProductOfInertia(3, 1), 213);
    EXPECT_EQ(e.journal.size(), 9u);
}

TEST(FiniteElementBase, ProductsAreSymmetricAndRefuseEqualIndices) {
    ProbeElement e;
    EXPECT_EQ(e.ProductOfInertia(2, 1), e.ProductOfInertia(1, 2));
    EXPECT_EQ(e.ProductOfInertia(2, 1), 212);
    // Both index orders were asked for, yet one integral was run, with the smaller index first.
    EXPECT_EQ(e.journal, (std::vector<std::string>{"P12"}));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ThrownText<FemPropException>([&] { e.ProductOfInertia(k, k); }),
                  "Invalid call to ProductOfInertia");
    }
}

TEST(FiniteElementBase, ArgumentsOutsideTheThreeAxesAreRefused) {
    ProbeElement e;
    struct Case {
        const char* label;
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {"first moment 0", [&] { e.FirstMoment(0); }, "Invalid call to FirstMoment"},
        {"first moment 4", [&] { e.FirstMoment(4); }, "Invalid call to FirstMoment"},
        {"second moment 0", [&] { e.SecondMoment(0); }, "Invalid call to SecondMoment"},
        {"second moment 4", [&] { e.SecondMoment(4); }, "Invalid call to SecondMoment"},
        {"product (0, 1)", [&] { e.ProductOfInertia(0, 1); }, "Invalid call to ProductOfInertia"},
        {"product (1, 4)", [&] { e.ProductOfInertia(1, 4); }, "Invalid call to ProductOfInertia"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThrownText<FemPropException>(c.call), c.text) << c.label;
    }
    EXPECT_TRUE(e.journal.empty());
}

TEST(FiniteElementBase, InertiaTensorAsksSecondMomentsThenProducts) {
    ProbeElement e;
    // The products enter off the diagonal with the sign they were computed with: P12 gives +212,
    // not -212.
    EXPECT_EQ(AsPacked(e.InertiaTensor()), (std::vector<double>{211, 212, 222, 213, 223, 233}));
    EXPECT_EQ(e.journal, (std::vector<std::string>{"S1", "S2", "S3", "P12", "P13", "P23"}));
    // A new matrix each time: writing into one leaves the element's values alone.
    SymmetricMatrix first = e.InertiaTensor();
    first(1, 1) = 0;
    EXPECT_EQ(e.InertiaTensor()(1, 1), 211);
}

TEST(FiniteElementBase, OnlyANewValidLevelClearsTheCaches) {
    // The probe stands at level 2 of four. Levels 0, -1 and 5 are out of range and ignored without
    // an exception; 2 is valid but unchanged, so the cached values stay good.
    struct Case {
        int level;
        bool clears;
    } cases[] = {{0, false}, {-1, false}, {5, false}, {2, false}, {1, true}, {4, true}};
    for (const Case& c : cases) {
        ProbeElement e;
        AllMoments(e);
        e.journal.clear();
        // Construction selects a level too and may already have counted a reset, so the difference
        // is what matters.
        const int resetsBefore = e.resets;

        e.SetIntegrationOrder(c.level);

        EXPECT_EQ(e.IntegrationOrder(), c.clears ? c.level : 2) << c.level;
        EXPECT_EQ(e.resets - resetsBefore, c.clears ? 1 : 0) << c.level;
        const std::vector<double> moments = AllMoments(e);
        EXPECT_EQ(e.journal.size(), c.clears ? 9u : 0u) << c.level;
        // Ties the values to the level: 103 after selecting 1, 403 after 4, still 203 when the
        // request was ignored.
        EXPECT_EQ(moments[0], 100.0 * e.IntegrationOrder() + 3) << c.level;
    }
}

TEST(FiniteElementBase, IntegrationPointsFollowTheSelectedLevel) {
    ProbeElement e;
    EXPECT_EQ(e.NumIntegrationLevels(), 4);
    EXPECT_EQ(e.IntegrationPoints().count, 8);
    e.SetIntegrationOrder(3);
    EXPECT_EQ(e.IntegrationPoints().count, 27);
    e.SetDefaultIntegrationOrder();
    EXPECT_EQ(e.IntegrationPoints().count, 8);
}

TEST(FiniteElementBase, CentreOfGravityIsTheFirstMomentsOverTheTotalMass) {
    ProbeElement e(/*structural=*/3.0, /*nonstructural=*/1.0);
    EXPECT_EQ(e.TotalMass(), 4.0);
    std::vector<double> cg = {9, 9, 9, 9};
    EXPECT_EQ(e.CenterOfGravity(cg), 0);
    // x comes from FirstMoment(3) and z from FirstMoment(1), so the order reverses: 201 / 4 =
    // 50.25 comes first. The divisor 4 includes the nonstructural mass, and the four old entries
    // are replaced by three.
    EXPECT_EQ(cg, (std::vector<double>{201 / 4.0, 202 / 4.0, 203 / 4.0}));
}

TEST(FiniteElementBase, NoCentreOfGravityWithoutMass) {
    ProbeElement e(/*structural=*/0.0);
    std::vector<double> cg = {1, 2, 3};
    // Return value 1 reports zero total mass. The vector is emptied, and the division is given up
    // before a first moment is computed.
    EXPECT_EQ(e.CenterOfGravity(cg), 1);
    EXPECT_TRUE(cg.empty());
    EXPECT_TRUE(e.journal.empty());
}

TEST(FiniteElementBase, LengthAreaAndNonstructuralMassDefaultToZero) {
    ProbeElement e;
    FiniteElement& base = e;
    EXPECT_EQ(base.Area(), 0.0);
    EXPECT_EQ(base.Length(), 0.0);
    // The qualified name bypasses virtual dispatch; a plain call would reach the probe's override.
    EXPECT_EQ(base.FiniteElement::NonstructuralMass(), 0.0);
}

TEST(FiniteElementNodes, AbsentSlotsHaveNoNodeAndNoCoordinateRow) {
    // An id of 0 or -1 marks an absent slot. Its coordinates, the nines here, are skipped, so slot
    // 3 lands in matrix row 2.
    ProbeElement e({5, 0, 7, -1}, {{1, 1, 1}, {9, 9, 9}, {2, 3, 4}, {9, 9, 9}});
    EXPECT_EQ(e.NumNodeSlots(), 4);
    EXPECT_EQ(e.NumNodes(), 2);
    // Indexed by slot, which is 1-based: 0 and 5 lie outside the four slots and answer false
    // instead of throwing.
    const std::vector<bool> expected = {false, true, false, true, false, false};
    for (int slot = 0; slot <= 5; ++slot) {
        EXPECT_EQ(e.HasNode(slot), expected[slot]) << slot;
    }
    const Pelmor::Matrix& m = e.NodeCoordinates();
    ASSERT_EQ(m.Rows(), 2);
    ASSERT_EQ(m.Columns(), 3);
    EXPECT_EQ((std::vector<double>{m(1, 1), m(1, 2), m(1, 3), m(2, 1), m(2, 2), m(2, 3)}),
              (std::vector<double>{1, 1, 1, 2, 3, 4}));
}

TEST(FiniteElementNodes, CoordinatesMustReachTheLastPresentSlot) {
    // Trailing absent slots need no coordinates.
    EXPECT_EQ(ProbeElement({1, 2, 0}, {{0, 0, 0}, {1, 0, 0}}).NodeCoordinates().Rows(), 2);
    // Two nodes are present and two points are given, but coordinates are matched by slot, so slot
    // 3 needs a third point.
    EXPECT_EQ(ThrownText<FemPropException>([] {
                  ProbeElement({1, 0, 3}, {{0, 0, 0}, {1, 0, 0}});
              }),
              "Invalid node coordinates");
}

// Mass 2 at (1, 2, 3): moments about the origin.
TEST(PointElement, MassAwayFromTheOriginCarriesItsTermsAboutTheOrigin) {
    FiniteElement0D e(12, {1, 2, 3}, 2.0, SymmetricMatrix(3), 0.5);
    EXPECT_EQ((std::vector<double>{e.FirstMoment(1), e.FirstMoment(2), e.FirstMoment(3)}),
              (std::vector<double>{6, 4, 2}));
    std::vector<double> cg;
    EXPECT_EQ(e.CenterOfGravity(cg), 0);
    EXPECT_EQ(cg, (std::vector<double>{1, 2, 3}));
    // Ixx = 2·(2² + 3²), Iyy = 2·(1² + 3²), Izz = 2·(1² + 2²); products 2·x_i·x_j.
    EXPECT_EQ(AsPacked(e.InertiaTensor()), (std::vector<double>{26, 4, 20, 6, 12, 10}));
    EXPECT_EQ(e.ProductOfInertia(3, 2), 12);
}

TEST(PointElement, OwnInertiaIsAddedAsGiven) {
    SymmetricMatrix own(3);
    own(1, 1) = 1;
    own(2, 2) = 2;
    own(3, 3) = 3;
    own(2, 1) = -0.5;
    own(3, 1) = 0.25;
    own(3, 2) = -4;
    FiniteElement0D away(1, {1, 2, 3}, 2.0, own, 0.0);
    // Own values are added to the transport terms 26, 4, 20, 6, 12, 10 with no change of sign: 4 -
    // 0.5 = 3.5 and 12 - 4 = 8. Entries set as (2, 1) are read back as (1, 2).
    EXPECT_EQ(AsPacked(away.InertiaTensor()), (std::vector<double>{27, 3.5, 22, 6.25, 8, 13}));
    FiniteElement0D atOrigin(1, {0, 0, 0}, 2.0, own, 0.0);
    EXPECT_EQ(AsPacked(atOrigin.InertiaTensor()), AsPacked(own));
}

TEST(PointElement, KeepsNoShareOfTheCallersInertia) {
    SymmetricMatrix own(3);
    own(1, 1) = 1;
    FiniteElement0D e(1, {0, 0, 0}, 1.0, own, 0.0);
    // Changes made after construction must not reach the element, so it has to hold its own
    // values.
    own(1, 1) = 100;
    own(1, 2) = 100;
    EXPECT_EQ(AsPacked(e.InertiaTensor()), (std::vector<double>{1, 0, 0, 0, 0, 0}));
}

TEST(PointElement, MassesVolumeAndNoIntegrationLevels) {
    FiniteElement0D e(7, {1, 2, 3}, 2.0, SymmetricMatrix(3), 0.5);
    EXPECT_EQ((std::vector<double>{e.StructuralMass(), e.NonstructuralMass(), e.TotalMass(),
                                   e.Volume(), e.Area(), e.Length()}),
              (std::vector<double>{2, 0, 2, 0.5, 0, 0}));
    EXPECT_EQ(e.NumNodes(), 1);
    EXPECT_EQ(e.NumIntegrationLevels(), 0);
    EXPECT_EQ(e.IntegrationPoints().count, 0);
    const std::vector<double> before = AllMoments(e);
    // With no levels to choose from, level 1 is out of range: the order stays 0 and the moments
    // are untouched.
    e.SetIntegrationOrder(1);
    e.SetDefaultIntegrationOrder();
    EXPECT_EQ(e.IntegrationOrder(), 0);
    EXPECT_EQ(AllMoments(e), before);
    // A reset must not lose the moments: they come out the same afterwards, with no integration
    // points to rebuild them from.
    e.ResetMoments();
    EXPECT_EQ(AllMoments(e), before);
}

TEST(PointElement, ZeroMassGivesNoCentreOfGravity) {
    FiniteElement0D e(7, {1, 2, 3}, 0.0, SymmetricMatrix(3), 0.0);
    std::vector<double> cg;
    EXPECT_EQ(e.CenterOfGravity(cg), 1);
    EXPECT_TRUE(cg.empty());
}

TEST(PointElement, InertiaOfAnotherOrderIsRefused) {
    // The order mismatch surfaces while the element is being constructed, as the matrix code's
    // VecMatException.
    EXPECT_EQ(ThrownText<Pelmor::VecMatException>([] {
                  FiniteElement0D(1, {0, 0, 0}, 1.0, SymmetricMatrix(2), 0.0);
              }),
              "Cannot add triangular matrices");
}
