/*
 * Checks element shape functions in natural coordinates, against their defining properties and
 * against one case worked out by hand. Kinds() supplies a table of element kinds, each with its
 * slot positions, sample points and a factory that hides the element type behind an Evaluator
 * returning four rows. The first test crosses that table with mixtures of mid-side nodes from
 * Choices(), turns each mixture into an id list with IdsFor(), and evaluates the element at its
 * own nodes and at interior points. Slot numbers are 1-based throughout and results are packed, so
 * entry b of a vector belongs to the b-th present slot, not to slot b.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ElementSums.h"
#include "massprops/elements/HexahedronFE.h"
#include "massprops/elements/PentahedronFE.h"
#include "massprops/elements/PyramidFE.h"
#include "massprops/elements/QuadrilateralAxiFE.h"
#include "massprops/elements/QuadrilateralFE.h"
#include "massprops/elements/TetrahedronFE.h"
#include "massprops/elements/TriangleAxiFE.h"
#include "massprops/elements/TriangleFE.h"

using Pelmor::Point3;
using Pelmor::Vector;

namespace {

// The four vectors of an element's shape operations at one natural point: values, then the
// derivatives by ξ, η and ζ (all 0 for a surface element).
using ShapeRows = std::array<Vector, 4>;
using Evaluator = std::function<ShapeRows(double, double, double)>;

// Builds one element of a kind over its node ids and the natural positions of its slots (the
// coordinates do not change the shape functions), and evaluates its shape operations.
using Factory = std::function<Evaluator(const std::vector<int>&, const std::vector<Point3>&)>;

// Adapts a surface element to the three-coordinate Evaluator: ζ is accepted and dropped. The
// lambda holds its own shared_ptr, so the element lives as long as the evaluator does, after the
// factory that built it has returned.
template <class E>
Evaluator SurfaceRows(std::shared_ptr<E> e) {
    return [e](double xi, double eta, double) {
        // Evaluated first because its size, the number of present nodes, also sets the length of
        // the ζ row.
        const Vector values = e->ShapeFunctions(xi, eta);
        return ShapeRows{values, e->ShapeDerivativesXi(xi, eta), e->ShapeDerivativesEta(xi, eta),
                         Vector(values.Size())};
    };
}

// The solid counterpart of SurfaceRows, with the same ownership; here ζ is passed on and the
// fourth row holds real derivatives.
template <class E>
Evaluator SolidRows(std::shared_ptr<E> e) {
    return [e](double xi, double eta, double zeta) {
        return ShapeRows{e->ShapeFunctions(xi, eta, zeta), e->ShapeDerivativesXi(xi, eta, zeta),
                         e->ShapeDerivativesEta(xi, eta, zeta),
                         e->ShapeDerivativesZeta(xi, eta, zeta)};
    };
}

// Appends one midpoint per edge to the corners. Edges name corners by 1-based number, and their
// order fixes the slot order: with four corners the first edge listed becomes slot 5.
std::vector<Point3> Midpoints(std::vector<Point3> corners,
                              const std::vector<std::array<int, 2>>& edges) {
    return WithMidpoints(std::move(corners), edges);
}

// One row of the table behind the property test. It is an aggregate filled by position, so the
// order of the fields matters, and a row that stops before singularSlot gets 0 there.
struct KindCase {
    const char* name;
    // The slots after this many are the mid-side ones, so slots.size() - corners is the number of
    // optional nodes.
    int corners;
    // The natural position of every slot, corners first.
    std::vector<Point3> slots;
    // Decides whether the ζ derivatives are tested as well as those by ξ and η.
    bool solid;
    // Points strictly inside the natural element, so that the small steps of the difference
    // quotients stay inside it too. For the rational pyramid this means |ξ| and |η| below 1 - ζ.
    std::vector<Point3> interior;
    Factory make;
    // A slot whose functions are not defined at its own position (the rational apex); 0 for none.
    int singularSlot = 0;
};

std::vector<KindCase> Kinds() {
    // Slots 5 to 8 follow the edges round the square; slot 5 is at (0, -1, 0), between corners 1
    // and 2.
    const std::vector<Point3> quad = Midpoints({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
                                               {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    const std::vector<Point3> tri =
        Midpoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2}, {2, 3}, {3, 1}});
    const std::vector<Point3> tet = Midpoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                              {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}});
    // Mid-side slots run round the bottom triangle (7 to 9), up the vertical edges (10 to 12) and
    // round the top (13 to 15).
    const std::vector<Point3> wedge =
        Midpoints({{0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}},
                  {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 5}, {3, 6}, {4, 5}, {5, 6}, {6, 4}});
    // Mid-side slots run round the bottom face (9 to 12), up the vertical edges (13 to 16) and
    // round the top face (17 to 20).
    const std::vector<Point3> hex = Midpoints({{-1, -1, -1},
                                               {1, -1, -1},
                                               {1, 1, -1},
                                               {-1, 1, -1},
                                               {-1, -1, 1},
                                               {1, -1, 1},
                                               {1, 1, 1},
                                               {-1, 1, 1}},
                                              {{1, 2},
                                               {2, 3},
                                               {3, 4},
                                               {4, 1},
                                               {1, 5},
                                               {2, 6},
                                               {3, 7},
                                               {4, 8},
                                               {5, 6},
                                               {6, 7},
                                               {7, 8},
                                               {8, 5}});
    // The collapsed pyramid's edges to the apex have their nodes at ζ = 0 below the corners.
    const std::vector<Point3> collapsed = {
        {-1, -1, -1}, {1, -1, -1}, {1, 1, -1},  {-1, 1, -1}, {0, 0, 1}, {0, -1, -1}, {1, 0, -1},
        {0, 1, -1},   {-1, 0, -1}, {-1, -1, 0}, {1, -1, 0},  {1, 1, 0}, {-1, 1, 0}};
    // This formulation starts its base at (1, 1, 0) on the plane ζ = 0, where the collapsed one
    // starts at (-1, -1, -1). The nodes on the apex edges are true midpoints here: slot 10 is at
    // (0.5, 0.5, 0.5).
    const std::vector<Point3> rational =
        Midpoints({{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {0, 0, 1}},
                  {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 5}});
    return {
        {"quadrilateral",
         4,
         quad,
         false,
         {{0.3, -0.6, 0}, {-0.7, 0.2, 0}},
         [](const std::vector<int>& ids, const std::vector<Point3>& x) {
             // Thickness, density and nonstructural mass are needed to construct the element but
             // have no part in its shape functions.
             return SurfaceRows(std::make_shared<Pelmor::QuadrilateralFE>(
                 ids, x, std::vector<double>{1}, 1.0, 0.0));
         }},
        {"triangle",
         3,
         tri,
         false,
         {{0.2, 0.3, 0}, {0.6, 0.1, 0}},
         [](const std::vector<int>& ids, const std::vector<Point3>& x) {
             return SurfaceRows(
                 std::make_shared<Pelmor::TriangleFE>(ids, x, std::vector<double>{1}, 1.0, 0.0));
         }},
        {"axisymmetric quadrilateral",
         4,
         quad,
         false,
         {{0.3, -0.6, 0}},
         [](const std::vector<int>& ids, const std::vector<Point3>& x) {
             return SurfaceRows(std::make_shared<Pelmor::QuadrilateralAxiFE>(ids, x, 1.0, 1, 2));
         }},
        {"axisymmetric triangle",
         3,
         tri,
         false,
         {{0.2, 0.3, 0}},
         [](const std::vector<int>& ids, const std::vector<Point3>& x) {
             return SurfaceRows(std::make_shared<Pelmor::TriangleAxiFE>(ids, x, 1.0, 1, 2));
         }},
        {"tetrahedron",
         4,
         tet,
         true,
         {{0.1, 0.2, 0.3}, {0.4, 0.1, 0.2}},
         [](const std::vector<int>& ids, const std::vector<Point3>& x) {
             return SolidRows(std::make_shared<Pelmor::TetrahedronFE>(ids, x, 1.0));
         }},
        {"pentahedron",
         6,
         wedge,
         true,
         {{0.2, 0.3, -0.4}, {0.5, 0.1, 0.7}},
         [](const std::vector<int>& ids, const std::vector<Point3>& x) {
             return SolidRows(std::make_shared<Pelmor::PentahedronFE>(ids, x, 1.0));
         }},
        {"hexahedron",
         8,
         hex,
         true,
         {{0.3, -0.2, 0.6}, {-0.8, 0.5, -0.1}},
         [](const std::vector<int>& ids, const std::vector<Point3>& x) {
             return SolidRows(std::make_shared<Pelmor::HexahedronFE>(ids, x, 1.0));
         }},
        {"collapsed pyramid",
         5,
         collapsed,
         true,
         {{0.3, -0.2, 0.6}, {-0.5, 0.4, -0.7}},
         [](const std::vector<int>& ids, const std::vector<Point3>& x) {
             // The last argument selects the formulation, and the slot positions must match it: 0
             // goes with the collapsed layout, 1 below with the rational one.
             return SolidRows(std::make_shared<Pelmor::PyramidFE>(ids, x, 1.0, 0));
         }},
        {"rational pyramid",
         5,
         rational,
         true,
         {{0.2, -0.1, 0.4}, {-0.3, 0.25, 0.6}},
         [](const std::vector<int>& ids, const std::vector<Point3>& x) {
             return SolidRows(std::make_shared<Pelmor::PyramidFE>(ids, x, 1.0, 1));
         },
         5},
    };
}

// Node ids for the corners and the chosen mid-side slots: absent slots get 0 or -1 by turns,
// and with `cut` the list ends after the last present slot.
std::vector<int> IdsFor(int corners, const std::vector<bool>& present, bool cut) {
    // For example, four corners with mid-sides {true, false, true, false} give 1 2 3 4 5 -1 7 -1,
    // and with cut 1 2 3 4 5 -1 7. Both 0 and -1 occur so that either is shown to mean an absent
    // node.
    std::vector<int> ids = SlotIds(corners);
    // Starting at the corner count keeps the corners when no mid-side node is present and the list
    // is cut.
    int last = corners;
    for (std::size_t m = 0; m < present.size(); ++m) {
        const int slot = corners + static_cast<int>(m) + 1;
        ids.push_back(present[m] ? slot : -static_cast<int>(m % 2));
        if (present[m]) {
            last = slot;
        }
    }
    // Only the absent slots at the end go; gaps before the last present slot stay, since removing
    // them would renumber the slots behind them.
    if (cut) {
        ids.resize(last);
    }
    return ids;
}

double Sum(const Vector& v) {
    double s = 0.0;
    // Vector entries are numbered from 1, so the last index is Size() itself.
    for (int i = 1; i <= v.Size(); ++i) {
        s += v(i);
    }
    return s;
}

// The mid-side choices a kind is checked with: none, all, and random mixtures.
std::vector<std::vector<bool>> Choices(int midSides, std::mt19937& random) {
    // The two extremes are listed explicitly because random draws could miss them, above all with
    // the twelve mid-sides of the hexahedron.
    std::vector<std::vector<bool>> choices = {std::vector<bool>(midSides, false),
                                              std::vector<bool>(midSides, true)};
    // Draws may repeat a mixture: a triangle has only eight, so 24 draws must. That costs time but
    // does no harm.
    std::bernoulli_distribution coin(0.5);
    for (int n = 0; n < 24; ++n) {
        std::vector<bool> c;
        for (int m = 0; m < midSides; ++m) {
            c.push_back(coin(random));
        }
        choices.push_back(c);
    }
    return choices;
}

// Names the failing case by its kind and exact id list, for example "quadrilateral ids 1 2 3 4 5
// -1 7", so that it can be rebuilt by hand.
std::string Describe(const KindCase& k, const std::vector<int>& ids) {
    std::string text = k.name;
    text += " ids";
    for (int id : ids) {
        text += " " + std::to_string(id);
    }
    return text;
}

}  // namespace

// Every function is 1 at its own node and 0 at the other present nodes, the functions add up to
// 1 everywhere, and the derivatives are those of the functions (central differences).
TEST(ShapeFunctions, InterpolateAtTheNodesSumToOneAndDifferentiateExactly) {
    // The fixed seed makes the mixtures repeat from run to run. One generator serves all kinds in
    // turn, so adding or moving a kind changes the mixtures drawn for those after it.
    std::mt19937 random(43);
    for (const KindCase& k : Kinds()) {
        const int midSides = static_cast<int>(k.slots.size()) - k.corners;
        for (const std::vector<bool>& present : Choices(midSides, random)) {
            for (bool cut : {false, true}) {
                const std::vector<int> ids = IdsFor(k.corners, present, cut);
                const std::string label = Describe(k, ids);
                // The full list of positions is passed even when the ids are cut, so here an
                // element is given more positions than ids.
                const Evaluator rows = k.make(ids, k.slots);

                // Present slots, in slot order: the entries of the packed vectors.
                std::vector<int> slots;
                for (int s = 1; s <= static_cast<int>(ids.size()); ++s) {
                    // Ids of 0 and -1 both fail this test. For 1 2 3 4 5 -1 7 the result is {1, 2,
                    // 3, 4, 5, 7}, which makes entry 6 the function of slot 7.
                    if (ids[s - 1] > 0) {
                        slots.push_back(s);
                    }
                }
                for (std::size_t a = 0; a < slots.size(); ++a) {
                    // Skips only the evaluation at the apex. The apex function itself is still
                    // checked, as it must be 0 at the other nodes. Slots start at 1, so a
                    // singularSlot of 0 skips nothing.
                    if (slots[a] == k.singularSlot) {
                        continue;
                    }
                    const Point3& at = k.slots[slots[a] - 1];
                    const Vector n = rows(at[0], at[1], at[2])[0];
                    // Fatal on purpose: the loop below reads one entry per present slot and would
                    // run past the end of a shorter vector.
                    ASSERT_EQ(n.Size(), static_cast<int>(slots.size())) << label;
                    for (std::size_t b = 0; b < slots.size(); ++b) {
                        EXPECT_NEAR(n(static_cast<int>(b) + 1), a == b ? 1.0 : 0.0, 1e-12)
                            << label << ": function of slot " << slots[b] << " at slot "
                            << slots[a];
                    }
                }

                const int directions = k.solid ? 3 : 2;
                for (const Point3& at : k.interior) {
                    const ShapeRows r = rows(at[0], at[1], at[2]);
                    EXPECT_NEAR(Sum(r[0]), 1.0, 1e-13) << label;
                    for (int d = 0; d < directions; ++d) {
                        // Functions that add up to the constant 1 have derivatives that add up to
                        // 0 in every direction.
                        EXPECT_NEAR(Sum(r[d + 1]), 0.0, 1e-13) << label << " direction " << d;
                        // The step balances two errors: the truncation error of a central
                        // difference goes with h², about 1e-12, and rounding with 1e-16 / h, about
                        // 1e-10. Both stay well below the tolerance of 1e-8.
                        const double h = 1e-6;
                        Point3 plus = at;
                        Point3 minus = at;
                        plus[d] += h;
                        minus[d] -= h;
                        const Vector up = rows(plus[0], plus[1], plus[2])[0];
                        const Vector down = rows(minus[0], minus[1], minus[2])[0];
                        for (int j = 1; j <= r[0].Size(); ++j) {
                            // Row 0 holds the values, so the derivative in direction d is in row d
                            // + 1.
                            EXPECT_NEAR(r[d + 1](j), (up(j) - down(j)) / (2 * h), 1e-8)
                                << label << " direction " << d << " entry " << j;
                        }
                    }
                }
            }
        }
    }
}

// A quadrilateral with only the mid-side nodes on edges 1-2 and 3-4 packs six functions in the
// slot order 1, 2, 3, 4, 5, 7; half of each mid-side function leaves its two corners.
TEST(ShapeFunctions, PackedInSlotOrderWithHalfOfEachMidSideTakenFromItsCorners) {
    // Position 6 belongs to an absent node and is there only to keep position 7 in its place.
    const std::vector<Point3> x = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0},
                                   {0, -1, 0},  {1, 0, 0},  {0, 1, 0}};
    Pelmor::QuadrilateralFE e({1, 2, 3, 4, 5, 0, 7}, x, {1}, 1, 0);
    // An off-centre point gives the six functions six different values, so entries in the wrong
    // order would show.
    const double xi = 0.3, eta = -0.6;
    const Vector n = e.ShapeFunctions(xi, eta);
    ASSERT_EQ(n.Size(), 6);
    // At this point m5 = 0.91 · 1.6 / 2 = 0.728 and m7 = 0.91 · 0.4 / 2 = 0.182.
    const double m5 = (1 - xi * xi) * (1 - eta) / 2;
    const double m7 = (1 - xi * xi) * (1 + eta) / 2;
    // Corner 1 touches edge 1-2 but not 3-4, so only m5 is taken off: 0.28 - 0.364 = -0.084. With
    // n2 = 0.156, n3 = 0.039, n4 = -0.021 and both mid-sides, the sum is 1.
    const double n1 = (1 - xi) * (1 - eta) / 4 - m5 / 2;
    const double n2 = (1 + xi) * (1 - eta) / 4 - m5 / 2;
    const double n3 = (1 + xi) * (1 + eta) / 4 - m7 / 2;
    const double n4 = (1 - xi) * (1 + eta) / 4 - m7 / 2;
    const std::vector<double> expected = {n1, n2, n3, n4, m5, m7};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_NEAR(n(j), expected[j - 1], 1e-15) << j;
    }
    // The plain corner functions stay uncorrected.
    const Vector corners = e.CornerShapeFunctions(xi, eta);
    ASSERT_EQ(corners.Size(), 4);
    // 0.28, without the 0.364 taken off n1 above.
    EXPECT_NEAR(corners(1), (1 - xi) * (1 - eta) / 4, 1e-15);
    EXPECT_NEAR(corners(3), (1 + xi) * (1 + eta) / 4, 1e-15);
}
