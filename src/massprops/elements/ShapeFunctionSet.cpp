#include "massprops/elements/ShapeFunctionSet.h"

#include <utility>

#include "catalog/ElementCatalog.h"

namespace Pelmor {

struct ShapeFunctionSet::Dual {
    double v;
    std::array<double, 3> d;
};

namespace {

using Dual = ShapeFunctionSet::Dual;
using Natural = ShapeFunctionSet::Natural;
using Position = ShapeFunctionSet::Position;

Dual Constant(double c) {
    return {c, {0.0, 0.0, 0.0}};
}

Dual operator+(const Dual& a, const Dual& b) {
    return {a.v + b.v, {a.d[0] + b.d[0], a.d[1] + b.d[1], a.d[2] + b.d[2]}};
}

Dual operator-(const Dual& a, const Dual& b) {
    return {a.v - b.v, {a.d[0] - b.d[0], a.d[1] - b.d[1], a.d[2] - b.d[2]}};
}

Dual operator*(const Dual& a, const Dual& b) {
    Dual p{a.v * b.v, {}};
    for (int k = 0; k < 3; ++k) {
        p.d[k] = a.d[k] * b.v + a.v * b.d[k];
    }
    return p;
}

Dual operator*(double c, const Dual& a) {
    return {c * a.v, {c * a.d[0], c * a.d[1], c * a.d[2]}};
}

Dual operator/(const Dual& a, const Dual& b) {
    Dual q{a.v / b.v, {}};
    for (int k = 0; k < 3; ++k) {
        q.d[k] = (a.d[k] * b.v - a.v * b.d[k]) / (b.v * b.v);
    }
    return q;
}

Dual operator+(double c, const Dual& a) {
    return Constant(c) + a;
}

Dual operator-(double c, const Dual& a) {
    return Constant(c) - a;
}

Position Midpoint(const Position& a, const Position& b) {
    return {(a[0] + b[0]) / 2.0, (a[1] + b[1]) / 2.0, (a[2] + b[2]) / 2.0};
}

// Quadrilateral and hexahedron: the product over the first `axes` coordinates of
// (1 + p·x)/2 where the node sits at ±1 and 1 − x² where it sits at 0. At a corner this is the
// (bi/tri)linear function, at the middle of an edge the serendipity one. Each factor depends on
// one coordinate only, so the derivative by x_a is the factor's own derivative times the others.
Dual Serendipity(const Natural& x, const Position& p, int axes) {
    std::array<double, 3> g = {1.0, 1.0, 1.0};
    std::array<double, 3> dg = {0.0, 0.0, 0.0};
    for (int a = 0; a < axes; ++a) {
        const double t = x[a].v;
        if (p[a] == 0.0) {
            g[a] = 1.0 - t * t;
            dg[a] = -2.0 * t;
        } else {
            g[a] = 0.5 * (1.0 + p[a] * t);
            dg[a] = 0.5 * p[a];
        }
    }
    return {g[0] * g[1] * g[2], {dg[0] * g[1] * g[2], g[0] * dg[1] * g[2], g[0] * g[1] * dg[2]}};
}

// Triangle, tetrahedron and the triangles of the pentahedron: the area or volume coordinate of
// a corner over the first `axes` coordinates; L = 1 − Σx at the corner at the origin.
Dual Barycentric(const Natural& x, const Position& p, int axes) {
    Dual sum = Constant(0.0);
    bool origin = true;
    for (int a = 0; a < axes; ++a) {
        if (p[a] != 0.0) {
            origin = false;
            sum = sum + p[a] * x[a];
        }
    }
    if (!origin) {
        return sum;
    }
    Dual l = Constant(1.0);
    for (int a = 0; a < axes; ++a) {
        l = l - x[a];
    }
    return l;
}

Dual QuadrilateralCorner(const Natural& x, const Position& p) {
    return Serendipity(x, p, 2);
}

Dual QuadrilateralMidSide(const Natural& x, const Position& a, const Position& b) {
    return Serendipity(x, Midpoint(a, b), 2);
}

Dual TriangleCorner(const Natural& x, const Position& p) {
    return Barycentric(x, p, 2);
}

Dual TriangleMidSide(const Natural& x, const Position& a, const Position& b) {
    return 4.0 * (Barycentric(x, a, 2) * Barycentric(x, b, 2));
}

Dual TetrahedronCorner(const Natural& x, const Position& p) {
    return Barycentric(x, p, 3);
}

Dual TetrahedronMidSide(const Natural& x, const Position& a, const Position& b) {
    return 4.0 * (Barycentric(x, a, 3) * Barycentric(x, b, 3));
}

// The pentahedron's triangles stand at ζ = ∓1: (1 ∓ ζ)/2 carries a function to its layer.
Dual Layer(const Natural& x, double side) {
    return 0.5 * (1.0 + side * x[2]);
}

Dual PentahedronCorner(const Natural& x, const Position& p) {
    return Barycentric(x, p, 2) * Layer(x, p[2]);
}

// An edge within a triangle: 2·λa·λb·(1 ∓ ζ); an edge across the layers: λ·(1 − ζ²).
Dual PentahedronMidSide(const Natural& x, const Position& a, const Position& b) {
    if (a[2] == b[2]) {
        return 4.0 * (Barycentric(x, a, 2) * Barycentric(x, b, 2)) * Layer(x, a[2]);
    }
    return Barycentric(x, a, 2) * (1.0 - x[2] * x[2]);
}

Dual HexahedronCorner(const Natural& x, const Position& p) {
    return Serendipity(x, p, 3);
}

Dual HexahedronMidSide(const Natural& x, const Position& a, const Position& b) {
    return Serendipity(x, Midpoint(a, b), 3);
}

// The apex of both pyramids is the corner at ζ = 1.
bool IsApex(const Position& p) {
    return p[2] == 1.0;
}

// Base corners: the hexahedron's; apex: (1 + ζ)/2, the four collapsed top corners together.
Dual CollapsedPyramidCorner(const Natural& x, const Position& p) {
    return IsApex(p) ? Layer(x, 1.0) : Serendipity(x, p, 3);
}

// Base edges: (1 − ξ²)(1 ± η)(1 − ζ)²/8 and its turn; edges to the apex: the hexahedron's
// vertical edge function below the base corner, (1 ± ξ)(1 ± η)(1 − ζ²)/4.
Dual CollapsedPyramidMidSide(const Natural& x, const Position& a, const Position& b) {
    if (IsApex(b)) {
        return Serendipity(x, {a[0], a[1], 0.0}, 3);
    }
    return Serendipity(x, Midpoint(a, b), 3) * Layer(x, -1.0);
}

// With q = 1 − ζ: base corners ((1 + ξk·ξ)(1 + ηk·η) − ζ + ξk·ηk·ξηζ/q)/4; apex ζ.
Dual RationalPyramidCorner(const Natural& x, const Position& p) {
    if (IsApex(p)) {
        return x[2];
    }
    const Dual q = 1.0 - x[2];
    const Dual bilinear = (1.0 + p[0] * x[0]) * (1.0 + p[1] * x[1]);
    return 0.25 * (bilinear - x[2] + (p[0] * p[1]) * (x[0] * x[1] * x[2] / q));
}

// Base edges: the product over ξ and η of (q + x)(q − x) along the edge and q ± x across it,
// over 2q; edges to the apex: ζ(q + ξk·ξ)(q + ηk·η)/q for the base corner k.
Dual RationalPyramidMidSide(const Natural& x, const Position& a, const Position& b) {
    const Dual q = 1.0 - x[2];
    if (IsApex(b)) {
        return x[2] * ((q + a[0] * x[0]) * (q + a[1] * x[1])) / q;
    }
    const Position m = Midpoint(a, b);
    Dual f = Constant(1.0);
    for (int k = 0; k < 2; ++k) {
        f = f * (m[k] == 0.0 ? (q + x[k]) * (q - x[k]) : q + m[k] * x[k]);
    }
    return f / (2.0 * q);
}

// The solver's shapes take their corners and the edges of their mid-side slots (in the host's
// stored order) from the element catalogue; the pyramids, which no solver type has, are
// written out here.
std::vector<Position> CornersOf(PelmorOrvia::ElementShape shape) {
    const PelmorOrvia::ShapeGeometry& geometry = PelmorOrvia::GeometryOf(shape);
    return {geometry.coordinates.begin(), geometry.coordinates.begin() + geometry.cornerCount};
}

std::vector<ShapeFunctionSet::Edge> MidSidesOf(PelmorOrvia::ElementShape shape) {
    return PelmorOrvia::StoredMidSideEdges(shape);
}

const std::vector<ShapeFunctionSet::Edge> kPyramidEdges = {{1, 2}, {2, 3}, {3, 4}, {4, 1},
                                                           {1, 5}, {2, 5}, {3, 5}, {4, 5}};

}  // namespace

ShapeFunctionSet::ShapeFunctionSet(std::vector<Position> corners, std::vector<Edge> edges,
                                   CornerFormula corner, MidSideFormula midSide)
    : corners(std::move(corners)), edges(std::move(edges)), corner(corner), midSide(midSide) {}

const ShapeFunctionSet& ShapeFunctionSet::Quadrilateral() {
    static const ShapeFunctionSet set(CornersOf(PelmorOrvia::ElementShape::kQuad8),
                                      MidSidesOf(PelmorOrvia::ElementShape::kQuad8),
                                      QuadrilateralCorner, QuadrilateralMidSide);
    return set;
}

const ShapeFunctionSet& ShapeFunctionSet::Triangle() {
    static const ShapeFunctionSet set(CornersOf(PelmorOrvia::ElementShape::kTri6),
                                      MidSidesOf(PelmorOrvia::ElementShape::kTri6), TriangleCorner,
                                      TriangleMidSide);
    return set;
}

const ShapeFunctionSet& ShapeFunctionSet::Tetrahedron() {
    static const ShapeFunctionSet set(CornersOf(PelmorOrvia::ElementShape::kTetra10),
                                      MidSidesOf(PelmorOrvia::ElementShape::kTetra10),
                                      TetrahedronCorner, TetrahedronMidSide);
    return set;
}

const ShapeFunctionSet& ShapeFunctionSet::Pentahedron() {
    static const ShapeFunctionSet set(CornersOf(PelmorOrvia::ElementShape::kWedge15),
                                      MidSidesOf(PelmorOrvia::ElementShape::kWedge15),
                                      PentahedronCorner, PentahedronMidSide);
    return set;
}

const ShapeFunctionSet& ShapeFunctionSet::Hexahedron() {
    static const ShapeFunctionSet set(CornersOf(PelmorOrvia::ElementShape::kHexa20),
                                      MidSidesOf(PelmorOrvia::ElementShape::kHexa20),
                                      HexahedronCorner, HexahedronMidSide);
    return set;
}

const ShapeFunctionSet& ShapeFunctionSet::CollapsedPyramid() {
    static const ShapeFunctionSet set(
        {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {0, 0, 1}}, kPyramidEdges,
        CollapsedPyramidCorner, CollapsedPyramidMidSide);
    return set;
}

const ShapeFunctionSet& ShapeFunctionSet::RationalPyramid() {
    static const ShapeFunctionSet set({{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {0, 0, 1}},
                                      kPyramidEdges, RationalPyramidCorner, RationalPyramidMidSide);
    return set;
}

bool ShapeFunctionSet::Fits(const std::vector<int>& nodeIds) const {
    const int entries = static_cast<int>(nodeIds.size());
    if (entries < CornerCount() || entries > SlotCount()) {
        return false;
    }
    for (int k = 0; k < CornerCount(); ++k) {
        if (nodeIds[k] <= 0) {
            return false;
        }
    }
    return true;
}

void ShapeFunctionSet::Evaluate(const std::vector<int>& nodeIds, double xi, double eta, double zeta,
                                PackedShape& out) const {
    const Natural x = {Dual{xi, {1, 0, 0}}, Dual{eta, {0, 1, 0}}, Dual{zeta, {0, 0, 1}}};
    std::array<Dual, PackedShape::kMaxNodes> f;
    const int cornerCount = CornerCount();
    for (int k = 0; k < cornerCount; ++k) {
        f[k] = corner(x, corners[k]);
    }
    int count = cornerCount;
    const int entries = static_cast<int>(nodeIds.size());
    for (int row = 0; row < static_cast<int>(edges.size()); ++row) {
        const int slot = cornerCount + row + 1;
        if (slot > entries || nodeIds[slot - 1] <= 0) {
            continue;
        }
        const int a = edges[row][0] - 1;
        const int b = edges[row][1] - 1;
        const Dual m = midSide(x, corners[a], corners[b]);
        f[count++] = m;
        f[a] = f[a] - 0.5 * m;
        f[b] = f[b] - 0.5 * m;
    }
    out.count = count;
    for (int j = 0; j < count; ++j) {
        out.values[j] = {f[j].v, f[j].d[0], f[j].d[1], f[j].d[2]};
    }
}

const std::vector<PackedShape>& ShapeFunctionSet::AtPoints(
    const std::vector<int>& nodeIds, const IntegrationLevel& level,
    std::vector<PackedShape>& scratch) const {
    const PointsKey key(PresentMidSides(nodeIds), level.points);
    std::lock_guard<std::mutex> hold(atPointsGuard);
    auto found = atPoints.find(key);
    if (found != atPoints.end()) {
        return found->second;
    }
    if (atPoints.size() >= kMaxKept) {
        EvaluateLevel(nodeIds, level, scratch);
        return scratch;
    }
    std::vector<PackedShape> shapes;
    EvaluateLevel(nodeIds, level, shapes);
    return atPoints.emplace(key, std::move(shapes)).first->second;
}

void ShapeFunctionSet::EvaluateLevel(const std::vector<int>& nodeIds, const IntegrationLevel& level,
                                     std::vector<PackedShape>& out) const {
    out.resize(level.count);
    for (int i = 0; i < level.count; ++i) {
        const IntegrationPoint& p = level.points[i];
        Evaluate(nodeIds, p.xi, p.eta, p.zeta, out[i]);
    }
}

std::uint32_t ShapeFunctionSet::PresentMidSides(const std::vector<int>& nodeIds) const {
    std::uint32_t present = 0;
    const int entries = static_cast<int>(nodeIds.size());
    for (int slot = CornerCount() + 1; slot <= entries; ++slot) {
        if (nodeIds[slot - 1] > 0) {
            present |= std::uint32_t{1} << (slot - CornerCount() - 1);
        }
    }
    return present;
}

double ShapeFunctionSet::CornerValue(int k, double xi, double eta, double zeta) const {
    const Natural x = {Constant(xi), Constant(eta), Constant(zeta)};
    return corner(x, corners[k - 1]).v;
}

}  // namespace Pelmor
