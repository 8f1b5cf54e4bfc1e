#include <benchmark/benchmark.h>

#include <map>
#include <unordered_set>
#include <vector>

#include "check/utils/EntityIdsList.h"

namespace {
namespace dependent_nodes_bench {

// count dependent node ids as rigid-link spiders leave them: every id twice (two links share
// each dependent node), in a scattered order. The questions ask each distinct id once, in
// ascending order, as the load checker walks the node lists of loads and constraints. Built once
// per size and kept for the process.
struct DependentNodes {
    std::vector<int> added;
    std::vector<int> asked;
};

const DependentNodes& Nodes(int count) {
    static std::map<int, DependentNodes> sets;
    DependentNodes& nodes = sets[count];
    if (!nodes.added.empty()) {
        return nodes;
    }
    const int distinct = count / 2;
    auto scattered = [distinct](int n, int stride) {
        return static_cast<int>((static_cast<long long>(n) * stride) % distinct) * 3 + 7;
    };
    for (int n = 0; n < count; ++n) {
        nodes.added.push_back(scattered(n % distinct, 7919));
    }
    for (int n = 0; n < distinct; ++n) {
        nodes.asked.push_back(n * 3 + 7);
    }
    return nodes;
}

// The dependent-node list of the checker utilities: each dependent node asked once.
void BM_IsDependentNode(benchmark::State& state) {
    const DependentNodes& nodes = Nodes(static_cast<int>(state.range(0)));
    PelmorOrvia::EntityIdsList list;
    for (int id : nodes.added) {
        list.Add(id);
    }
    for (auto _ : state) {
        int found = 0;
        for (int id : nodes.asked) {
            found += list.Contains(id) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(nodes.asked.size()));
}
BENCHMARK(BM_IsDependentNode)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Baseline: the same questions of a bare unordered set of the same ids.
void BM_IsDependentNodeBaseline(benchmark::State& state) {
    const DependentNodes& nodes = Nodes(static_cast<int>(state.range(0)));
    const std::unordered_set<int> set(nodes.added.begin(), nodes.added.end());
    for (auto _ : state) {
        int found = 0;
        for (int id : nodes.asked) {
            found += set.count(id) != 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(nodes.asked.size()));
}
BENCHMARK(BM_IsDependentNodeBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace dependent_nodes_bench
}  // namespace
