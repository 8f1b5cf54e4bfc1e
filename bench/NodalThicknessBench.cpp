#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"

namespace {
namespace nodal_thickness_bench {

// The gathered lists of a structured quad mesh of count elements (a strip 1000 elements wide):
// four nodes per element, most nodes shared by four elements. Made once per size and kept.
struct Gathered {
    std::vector<int> nodes;
    std::vector<double> values;
    int maxNode = 0;
};

const Gathered& Lists(int count) {
    static std::map<int, Gathered> sizes;
    Gathered& lists = sizes[count];
    if (!lists.nodes.empty()) {
        return lists;
    }
    constexpr int kWidth = 1000;
    for (int e = 0; e < count; ++e) {
        const int row = e / kWidth;
        const int column = e % kWidth;
        const int first = row * (kWidth + 1) + column + 1;
        for (int node : {first, first + 1, first + kWidth + 2, first + kWidth + 1}) {
            lists.nodes.push_back(node);
            lists.values.push_back(1.0 + (node % 13) * 0.01 + (e % 3) * 0.001);
            lists.maxNode = std::max(lists.maxNode, node);
        }
    }
    return lists;
}

// The writer's averaging and table (state.range(1): smartDiff) into /dev/null.
void BM_NodalThickness(benchmark::State& state) {
    const Gathered& lists = Lists(static_cast<int>(state.range(0)));
    PelmorOrvia::wabDeck deck(nullptr, "/dev/null", 0, 0, kNoSections);
    deck.smartDiff = state.range(1) != 0;
    for (auto _ : state) {
        const auto means = deck.averageNodalThickness(lists.nodes, lists.values);
        for (const auto& [node, thickness] : means) {
            deck.writeText(" ").writeInt(node).writeText(", ").writeReal(thickness).writeText("\n");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lists.nodes.size()));
}
BENCHMARK(BM_NodalThickness)
    ->ArgNames({"elements", "smartDiff"})
    ->Args({250000, 0})
    ->Args({1000000, 0})
    ->Args({250000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

// Baseline: sums and counts in arrays indexed by node id, then fprintf of every mean, over the
// same lists.
void BM_NodalThicknessBaseline(benchmark::State& state) {
    const Gathered& lists = Lists(static_cast<int>(state.range(0)));
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::vector<double> sums(static_cast<std::size_t>(lists.maxNode) + 1, 0.0);
        std::vector<int> counts(sums.size(), 0);
        for (std::size_t i = 0; i < lists.nodes.size(); ++i) {
            sums[static_cast<std::size_t>(lists.nodes[i])] += lists.values[i];
            ++counts[static_cast<std::size_t>(lists.nodes[i])];
        }
        for (std::size_t node = 0; node < sums.size(); ++node) {
            if (counts[node] > 0) {
                std::fprintf(out, " %10d, %13.6E\n", static_cast<int>(node),
                             sums[node] / counts[node]);
            }
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lists.nodes.size()));
}
BENCHMARK(BM_NodalThicknessBaseline)
    ->ArgName("elements")
    ->Arg(250000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace nodal_thickness_bench
}  // namespace
