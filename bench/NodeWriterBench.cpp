/*
 * Times wabDeck::writeNodes on a model loaded from an in-memory host, beside a plain snprintf loop
 * over the same ids and coordinates. Both benchmarks fetch their data from Model before the timed
 * loop, so whichever asks for a size first pays for the build and the other finds it in the map.
 * Model fills the host database, loads it into an FeModel and then lists the same nodes again in
 * flat arrays for the baseline. Output goes to /dev/null, which keeps disk speed out of the
 * figures.
 */
#include <benchmark/benchmark.h>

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
namespace node_writer_bench {

constexpr char kNodesOnly[7] = {1, 0, 0, 0, 0, 0, 0};

// A loaded model of count nodes, a third each in the global system, a rectangular system 1 and a
// cylindrical system 2; made once per size and kept for the process.
struct NodeModel {
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    // Built with raw pointers to master and beams, so it is declared after them: members are
    // destroyed in reverse order and the model goes first.
    std::unique_ptr<PelmorOrvia::FeModel> model;
    // The same nodes for the baseline: id and coordinates, block by block.
    std::vector<int> ids;
    std::vector<double> coordinates;
};

NodeModel& Model(int count) {
    static std::map<int, std::unique_ptr<NodeModel>> sizes;
    // The lookup inserts a null pointer for a new size, which is what triggers the build below.
    std::unique_ptr<NodeModel>& entry = sizes[count];
    if (!entry) {
        entry = std::make_unique<NodeModel>();
        Memhost::HostBuilder builder(entry->db);
        builder.Fem("bench_fem1.fem", "Structural")
            .Csys(1, "Rect", 0, {1, 0, 0}, {1, 0, 0}, {0, 1, 0})
            .Csys(2, "Cyl", 1, {0, 1, 0}, {1, 0, 0}, {0, 1, 0});
        for (int i = 1; i <= count; ++i) {
            // i % 3 spreads the nodes over the systems: 1 goes to system 1, 2 to system 2, 3 to
            // system 0.
            builder.Node(i, i * 0.001, -i * 0.5, 3.25, i % 3, 0);
        }
        builder.Sim("bench_sim1.sim", "ABAQUS", "Structural")
            .Solution("Solution 1", "Solution 1", "Structural");
        entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
        entry->model = std::make_unique<PelmorOrvia::FeModel>(
            entry->master.get(), &entry->beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
            "", nullptr, 0, false, 0, false, true);
        entry->model->GetFromORVIA(true, nullptr);
        // One pass per system groups the ids: a count of 6 gives 3, 6, 1, 4, 2, 5.
        for (int system = 0; system < 3; ++system) {
            for (int i = 1; i <= count; ++i) {
                if (i % 3 == system) {
                    entry->ids.push_back(i);
                    entry->coordinates.insert(entry->coordinates.end(),
                                              {i * 0.001, -i * 0.5, 3.25});
                }
            }
        }
    }
    return *entry;
}

// The node writer over the model, into /dev/null.
void BM_WriteNodes(benchmark::State& state) {
    NodeModel& nodes = Model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The deck is made anew in each pass, so its construction and destruction are timed too.
        PelmorOrvia::wabDeck deck(nodes.model.get(), "/dev/null", 0, 0, kNodesOnly);
        benchmark::DoNotOptimize(deck.writeNodes());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteNodes)
    ->ArgName("nodes")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same node lines, already grouped, through snprintf and fwrite.
void BM_NodesSnprintfBaseline(benchmark::State& state) {
    NodeModel& nodes = Model(static_cast<int>(state.range(0)));
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        char line[96];
        for (std::size_t i = 0; i < nodes.ids.size(); ++i) {
            const double* xyz = &nodes.coordinates[i * 3];
            // A line takes 10 + 3 * 14 + 1 = 53 characters here, well within the buffer.
            const int length = std::snprintf(line, sizeof line, "%10d,%13.6E,%13.6E,%13.6E\n",
                                             nodes.ids[i], xyz[0], xyz[1], xyz[2]);
            std::fwrite(line, 1, static_cast<std::size_t>(length), out);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NodesSnprintfBaseline)
    ->ArgName("nodes")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace node_writer_bench
}  // namespace
