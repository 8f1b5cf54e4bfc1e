#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "massprops/integration/IntegrationLevel.h"

#include "massprops/elements/PackedShape.h"

namespace Pelmor {

// The shape functions of one element kind with optional mid-side nodes, in natural coordinates
// (ξ, η, ζ; a surface kind ignores ζ). Each kind is a table: the corners' natural positions,
// then the edges of the mid-side slots in slot order (slot = corner count + row), and two
// formulas, one for a plain corner function and one for the function of a mid-side node on the
// edge between two corners.
//
// Evaluation starts from the plain corner functions; for each mid-side slot in slot order whose
// node is present it appends the slot's function M and subtracts M/2 from the functions of the
// edge's two corners. With every mid-side node present this gives the quadratic (serendipity)
// element, with none the linear one, and any mixture is valid. Derivatives are exact: every
// formula is evaluated together with its partial derivatives.
//
//   kind              corners (ξ, η, ζ)                           mid-side slots: edge
//   Quadrilateral     1 (−1,−1) 2 (1,−1) 3 (1,1) 4 (−1,1)          5: 1-2, 6: 2-3, 7: 3-4, 8: 4-1
//   Triangle          1 (0,0) 2 (1,0) 3 (0,1)                      4: 1-2, 5: 2-3, 6: 3-1
//   Tetrahedron       1 (0,0,0) 2 (1,0,0) 3 (0,1,0) 4 (0,0,1)      5: 1-2, 6: 2-3, 7: 3-1,
//                                                                  8: 1-4, 9: 2-4, 10: 3-4
//   Pentahedron       1 (0,0,−1) 2 (1,0,−1) 3 (0,1,−1)             7: 1-2, 8: 2-3, 9: 3-1,
//                     4 (0,0,1) 5 (1,0,1) 6 (0,1,1)                10: 1-4, 11: 2-5, 12: 3-6,
//                                                                  13: 4-5, 14: 5-6, 15: 6-4
//   Hexahedron        1 (−1,−1,−1) 2 (1,−1,−1) 3 (1,1,−1)          9: 1-2, 10: 2-3, 11: 3-4,
//                     4 (−1,1,−1) 5 (−1,−1,1) 6 (1,−1,1)           12: 4-1, 13: 1-5, 14: 2-6,
//                     7 (1,1,1) 8 (−1,1,1)                         15: 3-7, 16: 4-8, 17: 5-6,
//                                                                  18: 6-7, 19: 7-8, 20: 8-5
//   CollapsedPyramid  1 (−1,−1,−1) 2 (1,−1,−1) 3 (1,1,−1)          6: 1-2, 7: 2-3, 8: 3-4,
//                     4 (−1,1,−1), apex 5 (ζ = 1)                  9: 4-1, 10: 1-5, 11: 2-5,
//                                                                  12: 3-5, 13: 4-5
//   RationalPyramid   1 (1,1,0) 2 (−1,1,0) 3 (−1,−1,0)             as CollapsedPyramid
//                     4 (1,−1,0), apex 5 (0,0,1)
//
// The collapsed pyramid is a hexahedron on the cube −1 ≤ ξ, η, ζ ≤ 1 whose top face is
// collapsed into the apex. The rational pyramid works on 0 ≤ ζ ≤ 1, |ξ|, |η| ≤ 1 − ζ; its
// functions divide by 1 − ζ and are not defined at the apex.
class ShapeFunctionSet {
  public:
    using Position = std::array<double, 3>;
    // Corner numbers, counted from 1.
    using Edge = std::array<int, 2>;

    static const ShapeFunctionSet& Quadrilateral();
    static const ShapeFunctionSet& Triangle();
    static const ShapeFunctionSet& Tetrahedron();
    static const ShapeFunctionSet& Pentahedron();
    static const ShapeFunctionSet& Hexahedron();
    static const ShapeFunctionSet& CollapsedPyramid();
    static const ShapeFunctionSet& RationalPyramid();

    ShapeFunctionSet(const ShapeFunctionSet&) = delete;
    ShapeFunctionSet& operator=(const ShapeFunctionSet&) = delete;

    int CornerCount() const { return static_cast<int>(corners.size()); }
    // Corners and mid-side slots.
    int SlotCount() const { return CornerCount() + static_cast<int>(edges.size()); }

    // The two corners (counted from 1) of the edge that mid-side slot `slot` (counted from 1,
    // above the corners) sits on.
    const Edge& MidSideEdge(int slot) const { return edges.at(slot - CornerCount() - 1); }

    // True when a node-id list fits the kind: every corner slot holds an id above 0 and there
    // are no more entries than slots. A mid-side slot whose id is 0 or less, or that lies
    // beyond the end of the list, has no node.
    bool Fits(const std::vector<int>& nodeIds) const;

    // The packed functions and derivatives at (ξ, η, ζ) for the present nodes of nodeIds, which
    // must fit the kind.
    void Evaluate(const std::vector<int>& nodeIds, double xi, double eta, double zeta,
                  PackedShape& out) const;
    // The packed functions at every point of `level`, in the level's order, for the present
    // nodes of nodeIds (which must fit the kind). They depend on nothing else, so they are
    // evaluated once per presence pattern of the mid-side nodes and level and kept for the life
    // of the process: the elements of one kind share them. Past kMaxKept kept patterns and
    // levels, further ones are evaluated into `scratch` each time, which bounds the memory a
    // model of many mixtures can take. Safe to call from several threads.
    static constexpr std::size_t kMaxKept = 256;
    const std::vector<PackedShape>& AtPoints(const std::vector<int>& nodeIds,
                                             const IntegrationLevel& level,
                                             std::vector<PackedShape>& scratch) const;
    // The plain function of corner k (counted from 1) alone, without the mid-side corrections.
    double CornerValue(int k, double xi, double eta, double zeta) const;

    // The formulas of the kinds work on values that carry their partial derivatives by ξ, η
    // and ζ; the type is defined beside the kinds' tables.
    struct Dual;
    using Natural = std::array<Dual, 3>;
    using CornerFormula = Dual (*)(const Natural& x, const Position& corner);
    using MidSideFormula = Dual (*)(const Natural& x, const Position& a, const Position& b);

  private:
    ShapeFunctionSet(std::vector<Position> corners, std::vector<Edge> edges, CornerFormula corner,
                     MidSideFormula midSide);

    void EvaluateLevel(const std::vector<int>& nodeIds, const IntegrationLevel& level,
                       std::vector<PackedShape>& out) const;
    // Bit m set when the mid-side slot of edge row m holds a node.
    std::uint32_t PresentMidSides(const std::vector<int>& nodeIds) const;

    std::vector<Position> corners;
    std::vector<Edge> edges;
    CornerFormula corner;
    MidSideFormula midSide;
    // By presence pattern and the level's points.
    using PointsKey = std::pair<std::uint32_t, const IntegrationPoint*>;
    mutable std::map<PointsKey, std::vector<PackedShape>> atPoints;
    mutable std::mutex atPointsGuard;
};

}  // namespace Pelmor
