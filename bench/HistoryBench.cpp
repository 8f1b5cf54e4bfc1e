#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "reader/elements/abrElementList.h"
#include "reader/history/abrHistory.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/interactions/abrSurfaceList.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/abrNodePart.h"

namespace {
namespace history_bench {

using PelmorOrvia::abrHistory;
using PelmorOrvia::abrLoadItem;

constexpr int kBoundaryLines = 100000;
constexpr int kNodeIdRange = 10000000;

// The parsed deck's members a history is built over.
struct ParsedDeck {
    PelmorOrvia::ImportListing listing;
    PelmorOrvia::abrNodePart nodes{listing};
    PelmorOrvia::abrElementList elements{listing, nodes};
    PelmorOrvia::abrSurfaceList surfaces;
    abrHistory history{listing, nodes, elements, surfaces};
};

// Pre-tension reference nodes spread over ten million ids, and the nodes of 100,000 *BOUNDARY
// lines: random nodes, every tenth line one of the pre-tension nodes. Built once per size.
struct PretensionDeck {
    std::vector<int> pretensionNodes;
    std::vector<int> boundaryNodes;
};

const PretensionDeck& Pretension(int count) {
    static std::map<int, std::unique_ptr<PretensionDeck>> sizes;
    std::unique_ptr<PretensionDeck>& deck = sizes[count];
    if (deck != nullptr) {
        return *deck;
    }
    deck = std::make_unique<PretensionDeck>();
    std::mt19937 random(11);
    std::uniform_int_distribution<int> anyNode(1, kNodeIdRange);
    std::unordered_set<int> taken;
    while (static_cast<int>(deck->pretensionNodes.size()) < count) {
        const int node = anyNode(random);
        if (taken.insert(node).second) {
            deck->pretensionNodes.push_back(node);
        }
    }
    std::uniform_int_distribution<int> anyPretension(0, count - 1);
    for (int line = 0; line < kBoundaryLines; ++line) {
        deck->boundaryNodes.push_back(
            line % 10 == 0 ? deck->pretensionNodes[static_cast<std::size_t>(anyPretension(random))]
                           : anyNode(random));
    }
    return *deck;
}

// The pre-tension nodes recorded (AddPretensionNode) and every *BOUNDARY line's node checked
// with IsPretensionNode, as the keyword actions do, on a cleared history each time.
void BM_IsPretensionNode(benchmark::State& state) {
    const PretensionDeck& data = Pretension(static_cast<int>(state.range(0)));
    ParsedDeck deck;
    for (auto _ : state) {
        deck.history.Clear();
        for (int node : data.pretensionNodes) {
            deck.history.AddPretensionNode(node);
        }
        int hits = 0;
        for (int node : data.boundaryNodes) {
            hits += deck.history.IsPretensionNode(node) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kBoundaryLines);
}
BENCHMARK(BM_IsPretensionNode)->ArgName("pretension_nodes")->Arg(1000)->Arg(10000);

// Baseline: the same nodes in a bare std::unordered_set, the same lines looked up in it.
void BM_IsPretensionNodeBaseline(benchmark::State& state) {
    const PretensionDeck& data = Pretension(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::unordered_set<int> nodes;
        for (int node : data.pretensionNodes) {
            nodes.insert(node);
        }
        int hits = 0;
        for (int node : data.boundaryNodes) {
            hits += nodes.count(node) != 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kBoundaryLines);
}
BENCHMARK(BM_IsPretensionNodeBaseline)->ArgName("pretension_nodes")->Arg(1000)->Arg(10000);

// Figures of one stored block, per line: allocations, bytes held at the end, and the peak of
// bytes held on the way, all counted from the start of the block.
void ReportMemory(benchmark::State& state, int lines, std::size_t allocations, std::size_t held,
                  std::size_t peak) {
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["allocs_per_line"] = static_cast<double>(allocations) / lines;
    state.counters["held_bytes_per_line"] = static_cast<double>(held) / lines;
    state.counters["peak_bytes_per_line"] = static_cast<double>(peak) / lines;
    state.counters["peak_over_held"] = static_cast<double>(peak) / static_cast<double>(held);
}

// One step holding a *CLOAD of count lines, read through the history's setters and stored with
// AddLoadBC and EndStep: the lines are moved into the stored step, never copied.
void BM_StoreCloadStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ParsedDeck deck;
    std::size_t allocations = 0;
    std::size_t held = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        deck.history.Clear();
        const std::size_t before = AllocationCount();
        const std::size_t base = LiveBytes();
        ResetPeakBytes();
        for (int line = 1; line <= count; ++line) {
            deck.history.SetItemDofOnNode(line, line % 6 + 1, line * 0.5);
            deck.history.AddLoadItem();
        }
        deck.history.SetLoadBCKind(PelmorOrvia::LOAD_CLOAD);
        deck.history.AddLoadBC();
        deck.history.EndStep();
        allocations = AllocationCount() - before;
        held = LiveBytes() - base;
        peak = PeakBytes() - base;
        benchmark::DoNotOptimize(deck.history.Steps().back().LoadBCAt(0)->ItemCount());
    }
    deck.history.Clear();
    ReportMemory(state, count, allocations, held, peak);
}
BENCHMARK(BM_StoreCloadStep)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same lines pushed into a bare vector of items.
void BM_StoreCloadStepBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::size_t allocations = 0;
    std::size_t held = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        const std::size_t base = LiveBytes();
        ResetPeakBytes();
        std::vector<abrLoadItem> items;
        for (int line = 1; line <= count; ++line) {
            abrLoadItem item;
            item.SetId(line);
            item.SetDof(line % 6 + 1);
            item.SetMagnitude(line * 0.5);
            items.push_back(std::move(item));
        }
        allocations = AllocationCount() - before;
        held = LiveBytes() - base;
        peak = PeakBytes() - base;
        benchmark::DoNotOptimize(items.data());
    }
    ReportMemory(state, count, allocations, held, peak);
}
BENCHMARK(BM_StoreCloadStepBaseline)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace history_bench
}  // namespace
