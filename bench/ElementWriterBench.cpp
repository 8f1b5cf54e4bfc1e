/*
 * Times the export of tetrahedral meshes from an in-memory host to deck text, with /dev/null as
 * the target so that no disk is involved. Host fills the database and, in step with it, plain
 * arrays of the same nodes and elements for the fprintf baseline. One benchmark loads the model
 * and writes nodes and elements in each iteration; another loads once and repeats only the element
 * writing. The baseline prints both kinds of line, so it is the counterpart of the first.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "export/deck/wabDeck.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"

namespace {
namespace element_writer_bench {

constexpr char kNodesAndElements[7] = {1, 1, 0, 0, 0, 0, 0};

// A host of count C3D4 elements over count / 5 nodes, in four element collectors; made once per
// size and kept for the process. The baseline's copy holds the same nodes and elements.
struct TetHost {
    // Created with the struct, so the builder in Host fills this database and the master later
    // opens the same one.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    std::vector<std::array<double, 3>> nodes;
    std::vector<std::array<int, 5>> elements;
};

TetHost& Host(int count) {
    static std::map<int, std::unique_ptr<TetHost>> sizes;
    std::unique_ptr<TetHost>& entry = sizes[count];
    if (entry) {
        return *entry;
    }
    entry = std::make_unique<TetHost>();
    Memhost::HostBuilder builder(entry->db);
    builder.Fem("bench_fem1.fem", "Structural");
    // 100000 elements share 20000 nodes.
    const int nodeCount = count / 5;
    for (int i = 1; i <= nodeCount; ++i) {
        const std::array<double, 3> xyz = {i * 0.001, -i * 0.5, 3.25};
        builder.Node(i, xyz[0], xyz[1], xyz[2]);
        // Node i is stored at index i - 1; the baseline adds the 1 back when it prints.
        entry->nodes.push_back(xyz);
    }
    builder.MeshCollector("Solids", "Solid");
    constexpr int kCollectors = 4;
    for (int c = 0; c < kCollectors; ++c) {
        builder.ElementCollector("Tets " + std::to_string(c), "C3D4");
        // Each collector takes one run of ids: for 100000 elements, 1 to 25000, then 25001 to
        // 50000, and so on. count should be a multiple of 4, as the ids left over by the division
        // would get no element.
        for (int id = c * (count / kCollectors) + 1; id <= (c + 1) * (count / kCollectors); ++id) {
            // Scatters the elements over the nodes while keeping all four in range: n is at most
            // nodeCount - 4, so n + 3 stays below nodeCount. With 20000 nodes, element 1 gets 7 %
            // 19996 + 1 = 8. nodeCount must be above 4 for the remainder to make sense.
            const int n = (id * 7) % (nodeCount - 4) + 1;
            builder.Element(id, {n, n + 1, n + 2, n + 3});
            entry->elements.push_back({id, n, n + 1, n + 2, n + 3});
        }
    }
    builder.Sim("bench_sim1.sim", "ABAQUS", "Structural")
        .Solution("Solution 1", "Solution 1", "Structural");
    entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
    return *entry;
}

// From the host to the deck: the model loaded as Export loads it, then the node and element
// writers into /dev/null.
void BM_LoadAndWriteTets(benchmark::State& state) {
    TetHost& host = Host(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Declared before the model, which keeps its address, so it is destroyed after it.
        // Building and destroying both is part of the time.
        PelmorOrvia::AbaqusBeamDataBuilder beams;
        PelmorOrvia::FeModel model(host.master.get(), &beams, PelmorOrvia::FeModel::kReadMode, "",
                                   "", "", "", "", "", nullptr, 0, false, 0, false, true);
        model.GetFromORVIA(true, nullptr);
        PelmorOrvia::wabDeck deck(&model, "/dev/null", 0, 0, kNodesAndElements);
        // Nodes go out before elements through the same deck, the order the baseline follows too.
        benchmark::DoNotOptimize(deck.writeNodes());
        benchmark::DoNotOptimize(deck.writeElements());
    }
    // Counts elements only, although a fifth as many node lines are written as well.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAndWriteTets)
    ->ArgName("elements")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// The element writer alone over a model loaded once.
void BM_WriteTetElements(benchmark::State& state) {
    TetHost& host = Host(static_cast<int>(state.range(0)));
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    PelmorOrvia::FeModel model(host.master.get(), &beams, PelmorOrvia::FeModel::kReadMode, "", "",
                               "", "", "", "", nullptr, 0, false, 0, false, true);
    // Loaded before the loop, so only the deck's construction, its element writing and its
    // destruction are timed.
    model.GetFromORVIA(true, nullptr);
    for (auto _ : state) {
        PelmorOrvia::wabDeck deck(&model, "/dev/null", 0, 0, kNodesAndElements);
        benchmark::DoNotOptimize(deck.writeElements());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteTetElements)
    ->ArgName("elements")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same node and element lines from plain arrays through fprintf.
void BM_TetsFprintfBaseline(benchmark::State& state) {
    TetHost& host = Host(static_cast<int>(state.range(0)));
    // One stream serves all iterations, so opening and closing it are not timed, unlike the decks
    // made inside the loops above.
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        for (std::size_t i = 0; i < host.nodes.size(); ++i) {
            const std::array<double, 3>& xyz = host.nodes[i];
            // Fixed columns give 52 characters before the line end: 10 for the id and three times
            // a comma plus 13. Node 1 prints its x of 0.001 as 1.000000E-03 with one leading
            // space.
            std::fprintf(out, "%10d,%13.6E,%13.6E,%13.6E\n", static_cast<int>(i + 1), xyz[0],
                         xyz[1], xyz[2]);
        }
        for (const std::array<int, 5>& e : host.elements) {
            // Five columns of 10 and four commas: 54 characters before the line end.
            std::fprintf(out, "%10d,%10d,%10d,%10d,%10d\n", e[0], e[1], e[2], e[3], e[4]);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TetsFprintfBaseline)
    ->ArgName("elements")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace element_writer_bench
}  // namespace
