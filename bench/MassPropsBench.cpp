#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "AllocationCounter.h"
#include "massprops/elements/FiniteElement0D.h"
#include "massprops/elements/HexahedronFE.h"
#include "massprops/elements/TetrahedronFE.h"
#include "massprops/integration/HexahedronIntRule.h"
#include "massprops/integration/TetrahedronIntRule.h"
#include "massprops/matrix/Matrix.h"
#include "massprops/matrix/SymmetricMatrix.h"

// Mass, centre of gravity and inertia of many elements, through the finite-element library (its
// matrix path with tabled shape values, and its real element classes) and, beside it, through a
// bare loop over plain arrays doing the same arithmetic. Each runs at
// 100,000 and 1,000,000 elements. The counters give elements per second and the library's heap
// allocations per element (each Matrix, Vector or SymmetricMatrix is one allocation: its
// numbers and reference count together).

namespace {

using Pelmor::IntegrationLevel;
using Pelmor::IntegrationPoint;
using Pelmor::Matrix;

// The totals the element loops produce: mass, first moments, second moments and products.
struct Totals {
    double mass = 0.0;
    std::array<double, 3> first{};
    std::array<double, 6> second{};
};

// One element's total mass, centre of gravity and inertia tensor, asked as the calculator asks
// and added to the totals.
void AddAsTheCalculatorAsks(Totals& totals, Pelmor::FiniteElement& element,
                            std::vector<double>& cg) {
    const double m = element.TotalMass();
    element.CenterOfGravity(cg);
    const Pelmor::SymmetricMatrix tensor = element.InertiaTensor();
    totals.mass += m;
    for (int c = 0; c < 3; ++c) {
        totals.first[c] += m * cg[c];
    }
    const int at[6][2] = {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {3, 3}};
    for (int k = 0; k < 6; ++k) {
        totals.second[k] += tensor(at[k][0], at[k][1]);
    }
}

void Report(benchmark::State& state, std::size_t allocationsBefore, const Totals& totals) {
    benchmark::DoNotOptimize(totals.mass);
    const double elements = static_cast<double>(state.iterations()) * state.range(0);
    state.counters["elements/s"] = benchmark::Counter(elements, benchmark::Counter::kIsRate);
    state.counters["allocs/element"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / elements;
}

// ---------------------------------------------------------------------------------------------
// Solids: the matrix path of an element's integrals at every point of its level. Shape values
// and derivatives are tabled per point once; each element then forms its coordinate matrix,
// and per point the Jacobian (derivatives times coordinates), its determinant and the point's
// coordinates (shape values times coordinates).

using ShapeFunctions = std::function<std::vector<double>(double, double, double)>;

struct SolidKind {
    int nodes;
    std::vector<std::array<double, 3>> reference;  // node positions of the element at the origin
    const IntegrationLevel* level;
    std::vector<Matrix> shapeRows;    // 1 x n per point
    std::vector<Matrix> derivatives;  // 3 x n per point
};

// Derivatives by central differences: exact up to rounding for these polynomials.
SolidKind Tabulate(std::vector<std::array<double, 3>> reference, const IntegrationLevel& level,
                   const ShapeFunctions& shape) {
    SolidKind kind{static_cast<int>(reference.size()), std::move(reference), &level, {}, {}};
    const double step = 1e-5;
    for (const IntegrationPoint& p : level) {
        const double at[3] = {p.xi, p.eta, p.zeta};
        Matrix row(1, kind.nodes);
        Matrix d(3, kind.nodes);
        const std::vector<double> n = shape(p.xi, p.eta, p.zeta);
        for (int a = 0; a < kind.nodes; ++a) {
            row(1, a + 1) = n[a];
        }
        for (int c = 0; c < 3; ++c) {
            double plus[3] = {at[0], at[1], at[2]};
            double minus[3] = {at[0], at[1], at[2]};
            plus[c] += step;
            minus[c] -= step;
            const std::vector<double> np = shape(plus[0], plus[1], plus[2]);
            const std::vector<double> nm = shape(minus[0], minus[1], minus[2]);
            for (int a = 0; a < kind.nodes; ++a) {
                d(c + 1, a + 1) = (np[a] - nm[a]) / (2.0 * step);
            }
        }
        kind.shapeRows.push_back(row);
        kind.derivatives.push_back(d);
    }
    return kind;
}

const SolidKind& Hexahedron() {
    static const Pelmor::HexahedronIntRule rule;
    static const SolidKind kind = [] {
        const int signs[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                 {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
        std::vector<std::array<double, 3>> reference;
        for (const auto& s : signs) {
            reference.push_back({0.5 + 0.5 * s[0], 0.5 + 0.5 * s[1], 0.5 + 0.5 * s[2]});
        }
        return Tabulate(reference, rule.Level(2), [signs](double x, double y, double z) {
            std::vector<double> n;
            for (const auto& s : signs) {
                n.push_back((1 + s[0] * x) * (1 + s[1] * y) * (1 + s[2] * z) / 8.0);
            }
            return n;
        });
    }();
    return kind;
}

const SolidKind& TenNodeTetrahedron() {
    static const Pelmor::TetrahedronIntRule rule;
    static const SolidKind kind = Tabulate(
        {{0, 0, 0},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         {0.5, 0, 0},
         {0.5, 0.5, 0},
         {0, 0.5, 0},
         {0, 0, 0.5},
         {0.5, 0, 0.5},
         {0, 0.5, 0.5}},
        rule.Level(3), [](double x, double y, double z) {
            const double l = 1 - x - y - z;
            return std::vector<double>{
                l * (2 * l - 1), x * (2 * x - 1), y * (2 * y - 1), z * (2 * z - 1), 4 * l * x,
                4 * x * y,       4 * y * l,       4 * z * l,       4 * x * z,       4 * y * z};
        });
    return kind;
}

// Element e sits on a 1000 x 1000 grid of unit cells.
std::array<double, 3> Shift(std::int64_t e) {
    return {static_cast<double>(e % 1000), static_cast<double>(e / 1000 % 1000), 0.0};
}

void Accumulate(Totals& t, double w, double x, double y, double z) {
    t.mass += w;
    t.first[0] += z * w;
    t.first[1] += y * w;
    t.first[2] += x * w;
    t.second[0] += (y * y + z * z) * w;
    t.second[1] += x * y * w;
    t.second[2] += (x * x + z * z) * w;
    t.second[3] += x * z * w;
    t.second[4] += y * z * w;
    t.second[5] += (x * x + y * y) * w;
}

void SolidThroughLibrary(benchmark::State& state, const SolidKind& kind) {
    const std::int64_t count = state.range(0);
    const double density = 7.8;
    Totals totals;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        for (std::int64_t e = 0; e < count; ++e) {
            const std::array<double, 3> shift = Shift(e);
            Matrix x(kind.nodes, 3);
            for (int a = 1; a <= kind.nodes; ++a) {
                for (int c = 1; c <= 3; ++c) {
                    x(a, c) = kind.reference[a - 1][c - 1] + shift[c - 1];
                }
            }
            for (int p = 0; p < kind.level->count; ++p) {
                const double det = Matrix::Determinant(kind.derivatives[p] * x);
                const Matrix point = kind.shapeRows[p] * x;
                Accumulate(totals, density * kind.level->points[p].weight * det, point(1, 1),
                           point(1, 2), point(1, 3));
            }
        }
    }
    Report(state, before, totals);
}

void SolidBare(benchmark::State& state, const SolidKind& kind) {
    const std::int64_t count = state.range(0);
    const double density = 7.8;
    const int n = kind.nodes;
    // The same tables as plain arrays, point by point.
    std::vector<double> shape;
    std::vector<double> derivative;
    for (int p = 0; p < kind.level->count; ++p) {
        for (int a = 1; a <= n; ++a) {
            shape.push_back(kind.shapeRows[p](1, a));
            for (int c = 1; c <= 3; ++c) {
                derivative.push_back(kind.derivatives[p](c, a));
            }
        }
    }
    std::vector<double> x(static_cast<std::size_t>(n) * 3);
    Totals totals;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        for (std::int64_t e = 0; e < count; ++e) {
            const std::array<double, 3> shift = Shift(e);
            for (int a = 0; a < n; ++a) {
                for (int c = 0; c < 3; ++c) {
                    x[a * 3 + c] = kind.reference[a][c] + shift[c];
                }
            }
            for (int p = 0; p < kind.level->count; ++p) {
                const double* d = &derivative[static_cast<std::size_t>(p) * n * 3];
                const double* s = &shape[static_cast<std::size_t>(p) * n];
                double j[3][3] = {};
                double at[3] = {};
                for (int a = 0; a < n; ++a) {
                    for (int c = 0; c < 3; ++c) {
                        for (int r = 0; r < 3; ++r) {
                            j[r][c] += d[a * 3 + r] * x[a * 3 + c];
                        }
                        at[c] += s[a] * x[a * 3 + c];
                    }
                }
                const double det = j[0][0] * (j[1][1] * j[2][2] - j[2][1] * j[1][2]) -
                                   j[0][1] * (j[1][0] * j[2][2] - j[2][0] * j[1][2]) +
                                   j[0][2] * (j[1][0] * j[2][1] - j[2][0] * j[1][1]);
                Accumulate(totals, density * kind.level->points[p].weight * det, at[0], at[1],
                           at[2]);
            }
        }
    }
    Report(state, before, totals);
}

// The real elements: one HexahedronFE or TetrahedronFE per element over the same nodes, asked
// for its total mass, centre of gravity and inertia tensor as the calculator asks, against the
// bare loop above.
template <class Element>
void SolidElements(benchmark::State& state, const SolidKind& kind) {
    const std::int64_t count = state.range(0);
    const double density = 7.8;
    std::vector<int> ids;
    for (int a = 1; a <= kind.nodes; ++a) {
        ids.push_back(a);
    }
    std::vector<Pelmor::Point3> x(kind.nodes);
    std::vector<double> cg;
    Totals totals;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        for (std::int64_t e = 0; e < count; ++e) {
            const std::array<double, 3> shift = Shift(e);
            for (int a = 0; a < kind.nodes; ++a) {
                for (int c = 0; c < 3; ++c) {
                    x[a][c] = kind.reference[a][c] + shift[c];
                }
            }
            Element element(ids, x, density);
            AddAsTheCalculatorAsks(totals, element, cg);
        }
    }
    Report(state, before, totals);
}

void BM_HexahedraLevel2_Elements(benchmark::State& state) {
    SolidElements<Pelmor::HexahedronFE>(state, Hexahedron());
}
void BM_Tetrahedra10Level3_Elements(benchmark::State& state) {
    SolidElements<Pelmor::TetrahedronFE>(state, TenNodeTetrahedron());
}

void BM_HexahedraLevel2_Library(benchmark::State& state) {
    SolidThroughLibrary(state, Hexahedron());
}
void BM_HexahedraLevel2_Bare(benchmark::State& state) {
    SolidBare(state, Hexahedron());
}
void BM_Tetrahedra10Level3_Library(benchmark::State& state) {
    SolidThroughLibrary(state, TenNodeTetrahedron());
}
void BM_Tetrahedra10Level3_Bare(benchmark::State& state) {
    SolidBare(state, TenNodeTetrahedron());
}

// ---------------------------------------------------------------------------------------------
// Point masses: one FiniteElement0D per element, asked for its total mass, centre of gravity and
// inertia tensor as the calculator asks, against the same sums over plain numbers.

void BM_PointMasses_Library(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    Totals totals;
    std::vector<double> cg;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        for (std::int64_t e = 0; e < count; ++e) {
            const std::array<double, 3> p = Shift(e);
            Pelmor::SymmetricMatrix own(3);
            own(1, 1) = own(2, 2) = own(3, 3) = 0.1;
            Pelmor::FiniteElement0D element(static_cast<int>(e + 1), p, 2.0, own, 0.0);
            AddAsTheCalculatorAsks(totals, element, cg);
        }
    }
    Report(state, before, totals);
}

void BM_PointMasses_Bare(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    Totals totals;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        for (std::int64_t e = 0; e < count; ++e) {
            const std::array<double, 3> p = Shift(e);
            Accumulate(totals, 2.0, p[0], p[1], p[2]);
            totals.second[0] += 0.1;
            totals.second[2] += 0.1;
            totals.second[5] += 0.1;
        }
    }
    Report(state, before, totals);
}

}  // namespace

BENCHMARK(BM_HexahedraLevel2_Library)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HexahedraLevel2_Bare)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HexahedraLevel2_Elements)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tetrahedra10Level3_Library)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tetrahedra10Level3_Bare)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tetrahedra10Level3_Elements)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointMasses_Library)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointMasses_Bare)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
