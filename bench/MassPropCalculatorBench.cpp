#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "massprops/calculator/MassPropCalculator.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/MassBox.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"

// The mass-property calculator over a loaded steel box of n³ eight-node bricks (MassBox), at
// n = 37 (50,653 bricks) and n = 80 (512,000), beside a bare loop doing the same sums (mass,
// first moments, second moments and products at the 2 x 2 x 2 Gauss points) over plain arrays of
// the same coordinates. The model is built and loaded once per size, outside the timing; what
// is timed is one MassPropCalculator::Run: the element walk, one builder and one finite element
// per brick, the host coordinate look-ups and the sums.

namespace {

// One loaded box per size, kept for the whole run. One run of the calculator warms it up, so
// the one-time work of the first run (the node manager's sort, the host's node index) does not
// weigh on a size timed over a single iteration.
struct LoadedBox {
    explicit LoadedBox(int n)
        : db(Memhost::Samples::BuildMassBox(n)),
          master(db),
          model(&master, &beams, 0, "", "", "", "", "", "", nullptr, -1, false, 0, false, true) {
        model.SetLbcMask(0);
        model.GetFromORVIA(true, nullptr);
        PelmorOrvia::MassPropCalculator(model, nullptr).Run();
    }
    std::shared_ptr<Memhost::HostDb> db;
    Memhost::MemMaster master;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    PelmorOrvia::FeModel model;
};

// The boxes are never destroyed: a model must go before the process-wide objects it binds, and
// static destruction at exit would not keep that order.
LoadedBox& Box(int n) {
    static auto* boxes = new std::map<int, std::unique_ptr<LoadedBox>>();
    std::unique_ptr<LoadedBox>& box = (*boxes)[n];
    if (box == nullptr) {
        box = std::make_unique<LoadedBox>(n);
    }
    return *box;
}

void BM_MassPropCalculator_Box(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    LoadedBox& box = Box(n);
    double mass = 0.0;
    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        PelmorOrvia::MassPropCalculator calculator(box.model, nullptr);
        calculator.Run();
        mass = calculator.Totals().TotalMass();
        benchmark::DoNotOptimize(mass);
    }
    const double elements = static_cast<double>(state.iterations()) * n * n * n;
    state.counters["elements/s"] = benchmark::Counter(elements, benchmark::Counter::kIsRate);
    state.counters["allocs/element"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / elements;
    state.counters["mass"] = mass;
}

// The same sums by hand: trilinear bricks, 2 x 2 x 2 Gauss points, over coordinate arrays.
void BM_MassPropCalculator_Bare(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double cell = 10.0;
    const double rho = 7.85e-6;
    std::vector<std::array<double, 3>> nodes;
    for (int k = 0; k <= n; ++k) {
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i <= n; ++i) {
                nodes.push_back({i * cell, j * cell, k * cell});
            }
        }
    }
    std::vector<std::array<int, 8>> bricks;
    const auto at = [n](int i, int j, int k) { return i + (n + 1) * (j + (n + 1) * k); };
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                bricks.push_back({at(i, j, k), at(i + 1, j, k), at(i + 1, j + 1, k),
                                  at(i, j + 1, k), at(i, j, k + 1), at(i + 1, j, k + 1),
                                  at(i + 1, j + 1, k + 1), at(i, j + 1, k + 1)});
            }
        }
    }
    static const double corner[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                        {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    const double g = 1.0 / std::sqrt(3.0);
    double mass = 0.0;
    for (auto _ : state) {
        std::array<double, 10> sums{};
        for (const std::array<int, 8>& brick : bricks) {
            for (int p = 0; p < 8; ++p) {
                const double xi[3] = {corner[p][0] * g, corner[p][1] * g, corner[p][2] * g};
                double x[3] = {};
                double jac[3][3] = {};
                for (int a = 0; a < 8; ++a) {
                    const double f[3] = {1 + corner[a][0] * xi[0], 1 + corner[a][1] * xi[1],
                                         1 + corner[a][2] * xi[2]};
                    const double value = f[0] * f[1] * f[2] / 8.0;
                    const double d[3] = {corner[a][0] * f[1] * f[2] / 8.0,
                                         corner[a][1] * f[0] * f[2] / 8.0,
                                         corner[a][2] * f[0] * f[1] / 8.0};
                    const std::array<double, 3>& c = nodes[static_cast<std::size_t>(brick[a])];
                    for (int r = 0; r < 3; ++r) {
                        x[r] += value * c[r];
                        for (int s = 0; s < 3; ++s) {
                            jac[r][s] += d[r] * c[s];
                        }
                    }
                }
                const double det = jac[0][0] * (jac[1][1] * jac[2][2] - jac[1][2] * jac[2][1]) -
                                   jac[0][1] * (jac[1][0] * jac[2][2] - jac[1][2] * jac[2][0]) +
                                   jac[0][2] * (jac[1][0] * jac[2][1] - jac[1][1] * jac[2][0]);
                const double dm = rho * det;
                sums[0] += dm;
                sums[1] += dm * x[0];
                sums[2] += dm * x[1];
                sums[3] += dm * x[2];
                sums[4] += dm * (x[1] * x[1] + x[2] * x[2]);
                sums[5] += dm * (x[0] * x[0] + x[2] * x[2]);
                sums[6] += dm * (x[0] * x[0] + x[1] * x[1]);
                sums[7] += dm * x[0] * x[1];
                sums[8] += dm * x[0] * x[2];
                sums[9] += dm * x[1] * x[2];
            }
        }
        mass = sums[0];
        benchmark::DoNotOptimize(sums);
    }
    const double elements = static_cast<double>(state.iterations()) * n * n * n;
    state.counters["elements/s"] = benchmark::Counter(elements, benchmark::Counter::kIsRate);
    state.counters["mass"] = mass;
}

}  // namespace

BENCHMARK(BM_MassPropCalculator_Box)->Arg(37)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MassPropCalculator_Bare)->Arg(37)->Arg(80)->Unit(benchmark::kMillisecond);
