#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/abrParameterId.h"

namespace {
namespace node_part_bench {

using PelmorOrvia::abr3DVector;
using PelmorOrvia::abrNode;
using PelmorOrvia::abrNodeBlock;
using PelmorOrvia::abrNodePart;
using PelmorOrvia::abrNodeView;
using PelmorOrvia::ImportListing;

// A node part holding count nodes (ids 1 .. count) in the given number of stored blocks, and
// every id once in ascending and in shuffled order. Built once per shape and kept for the
// process.
struct StoredNodes {
    ImportListing listing;
    abrNodePart part{listing};
    std::vector<int> ascending;
    std::vector<int> shuffled;

    const std::vector<int>& Lookups(int order) const { return order == 0 ? ascending : shuffled; }
};

const StoredNodes& Nodes(int count, int blocks) {
    static std::map<std::pair<int, int>, std::unique_ptr<StoredNodes>> shapes;
    std::unique_ptr<StoredNodes>& nodes = shapes[{count, blocks}];
    if (nodes != nullptr) {
        return *nodes;
    }
    nodes = std::make_unique<StoredNodes>();
    const int perBlock = count / blocks;
    for (int id = 1; id <= count; ++id) {
        nodes->part.AddNode(abrNode(id, abr3DVector(id * 0.5, 1.0, 2.0)));
        if (id % perBlock == 0) {
            nodes->part.EndNodeBlock();
        }
    }
    nodes->ascending.resize(static_cast<std::size_t>(count));
    for (int id = 1; id <= count; ++id) {
        nodes->ascending[static_cast<std::size_t>(id - 1)] = id;
    }
    nodes->shuffled = nodes->ascending;
    std::shuffle(nodes->shuffled.begin(), nodes->shuffled.end(), std::mt19937(7));
    return *nodes;
}

// Every node looked up once through FindNode, in ascending id order (order 0, as element lines
// mostly name their nodes) or shuffled (order 1).
void BM_FindNode(benchmark::State& state) {
    const StoredNodes& nodes =
        Nodes(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        double sum = 0.0;
        for (int id : nodes.Lookups(static_cast<int>(state.range(2)))) {
            sum += nodes.part.FindNode(id)->X();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindNode)
    ->ArgNames({"nodes", "blocks", "order"})
    ->ArgsProduct({{100000, 1000000}, {1, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Baseline: the same lookups in a bare std::unordered_map from id to the stored node.
void BM_FindNodeBaseline(benchmark::State& state) {
    const StoredNodes& nodes =
        Nodes(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::unordered_map<int, abrNodeView> index;
    index.reserve(nodes.ascending.size());
    for (int b = 0; b < nodes.part.NodeBlockCount(); ++b) {
        const abrNodeBlock& block = nodes.part.NodeBlockAt(b);
        for (int i = 0; i < block.NodeCount(); ++i) {
            index.emplace(block.NodeAt(i).Id(), block.NodeAt(i));
        }
    }
    for (auto _ : state) {
        double sum = 0.0;
        for (int id : nodes.Lookups(static_cast<int>(state.range(2)))) {
            sum += index.find(id)->second->X();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindNodeBaseline)
    ->ArgNames({"nodes", "blocks", "order"})
    ->ArgsProduct({{100000, 1000000}, {1, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// One *NODE block of count nodes read and stored (with its NSET); allocations per node are
// counted over the whole block.
void BM_StoreNodeBlock(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::size_t allocations = 0;
    for (auto _ : state) {
        ImportListing listing;
        abrNodePart part(listing);
        const std::size_t before = AllocationCount();
        part.AddNodeBlockParameter(PelmorOrvia::PARAM_NSET,
                                   PelmorOrvia::abrParameterValue::OfText("ALL"));
        for (int id = 1; id <= count; ++id) {
            part.AddNode(abrNode(id, abr3DVector(id * 0.5, 1.0, 2.0)));
        }
        part.EndNodeBlock();
        allocations = AllocationCount() - before;
        benchmark::DoNotOptimize(part.FindNode(count));
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["allocs_per_node"] = static_cast<double>(allocations) / count;
}
BENCHMARK(BM_StoreNodeBlock)
    ->ArgName("nodes")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same nodes pushed into a bare vector.
void BM_StoreNodeBlockBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        std::vector<abrNode> nodes;
        for (int id = 1; id <= count; ++id) {
            nodes.push_back(abrNode(id, abr3DVector(id * 0.5, 1.0, 2.0)));
        }
        allocations = AllocationCount() - before;
        benchmark::DoNotOptimize(nodes.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["allocs_per_node"] = static_cast<double>(allocations) / count;
}
BENCHMARK(BM_StoreNodeBlockBaseline)
    ->ArgName("nodes")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace node_part_bench
}  // namespace
