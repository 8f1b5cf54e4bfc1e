/*
 * Times reading concentrated-load blocks back out of an abrHistory, against the same sums over a
 * plain vector. Deck fills the history through its own calls and keeps it, so building stays
 * outside the timed loops. Each benchmark walks the blocks from 1 upwards and folds what it reads
 * into a sum handed to DoNotOptimize, so the reads cannot be dropped as unused.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "reader/elements/abrElementList.h"
#include "reader/history/abrHistory.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/interactions/abrSurfaceList.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/abrNodePart.h"

namespace {
namespace load_queries_bench {

using PelmorOrvia::abrHistory;

// A parsed deck whose one step holds `blocks` one-line *CLOAD blocks (node i, dof 1 to 6 in
// turn, magnitude i / 2), built once per size.
struct CloadDeck {
    // Members are built in declaration order and history's initializer takes the four above it, so
    // history must stay last.
    PelmorOrvia::ImportListing listing;
    PelmorOrvia::abrNodePart nodes{listing};
    PelmorOrvia::abrElementList elements{listing, nodes};
    PelmorOrvia::abrSurfaceList surfaces;
    abrHistory history{listing, nodes, elements, surfaces};
};

int DofOf(int line) {
    return line % 6 + 1;
}

CloadDeck& Deck(int blocks) {
    static std::map<int, std::unique_ptr<CloadDeck>> sizes;
    std::unique_ptr<CloadDeck>& deck = sizes[blocks];
    // A size asked for the first time gets a null slot from the map; later calls find it filled
    // and skip the build.
    if (deck == nullptr) {
        deck = std::make_unique<CloadDeck>();
        for (int line = 1; line <= blocks; ++line) {
            // Each pass sets one item on one node and adds it as a block of its own; the step is
            // ended once, after the last block.
            deck->history.SetItemDofOnNode(line, DofOf(line), line * 0.5);
            deck->history.AddLoadItem();
            deck->history.SetLoadBCKind(PelmorOrvia::LOAD_CLOAD);
            deck->history.AddLoadBC();
        }
        deck->history.EndStep();
    }
    return *deck;
}

// Every block asked by its index, as the load converter asks: position, target count, target
// nodes and value rows.
void BM_CloadQueriesByIndex(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    abrHistory& history = Deck(blocks).history;
    for (auto _ : state) {
        long sum = 0;
        for (int n = 1; n <= blocks; ++n) {
            sum += history.CloadPosition(n);
            const int targets = history.CloadTargetCount(n);
            int node = 0;
            // There is room for a single id here, which is enough because every block was built on
            // one node.
            history.GetCloadNodes(n, targets, &node);
            std::array<double, 3> row{};
            history.GetCloadValues(n, row.data());
            sum += node + static_cast<long>(row[0] + row[1] + row[2]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * blocks);
}
BENCHMARK(BM_CloadQueriesByIndex)
    ->ArgName("blocks")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same lines in a bare vector, each row laid out by a plain loop.
void BM_CloadQueriesByIndexBaseline(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    struct Line {
        int node;
        int dof;
        double magnitude;
    };
    std::vector<Line> lines;
    for (int line = 1; line <= blocks; ++line) {
        lines.push_back({line, DofOf(line), line * 0.5});
    }
    for (auto _ : state) {
        long sum = 0;
        for (int n = 1; n <= blocks; ++n) {
            const Line& line = lines[static_cast<std::size_t>(n - 1)];
            sum += n;
            std::array<double, 3> row{};
            // Dofs 1 to 3 and 4 to 6 share slots 0 to 2, so dof 2 and dof 5 both land in row[1].
            row[static_cast<std::size_t>((line.dof - 1) % 3)] = line.magnitude;
            sum += line.node + static_cast<long>(row[0] + row[1] + row[2]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * blocks);
}
BENCHMARK(BM_CloadQueriesByIndexBaseline)
    ->ArgName("blocks")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace load_queries_bench
}  // namespace
