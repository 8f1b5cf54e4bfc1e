#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "NoSections.h"
#include "export/contact/ClearanceContacts.h"
#include "export/deck/wabDeck.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/values/TargetSet.h"

namespace {
namespace bolt_slave_nodes_bench {

// A loaded model of count C3D8 bricks in a row (brick i on nodes 4i+1 .. 4i+8, neighbours share
// four nodes) and the side face of every brick (host face 2: four nodes, two shared with each
// neighbour's face); made once per size.
struct BrickRow {
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    std::unique_ptr<PelmorOrvia::FeModel> model;
    PelmorOrvia::TargetSet faces;
    // The same faces' node ids, four per face, for the baseline.
    std::vector<int> faceNodes;
};

BrickRow& Row(int count) {
    static std::map<int, std::unique_ptr<BrickRow>> sizes;
    std::unique_ptr<BrickRow>& entry = sizes[count];
    if (!entry) {
        entry = std::make_unique<BrickRow>();
        Memhost::HostBuilder builder(entry->db);
        builder.Fem("bench_fem1.fem", "Structural");
        for (int i = 0; i <= count; ++i) {
            builder.Node(4 * i + 1, i, 0, 0)
                .Node(4 * i + 2, i, 1, 0)
                .Node(4 * i + 3, i, 1, 1)
                .Node(4 * i + 4, i, 0, 1);
        }
        builder.MeshCollector("Solids", "Solid").ElementCollector("Bricks", "C3D8");
        std::vector<std::pair<int, int>> items;
        for (int i = 0; i < count; ++i) {
            const int b = 4 * i;
            builder.Element(i + 1, {b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7, b + 8});
            items.emplace_back(i + 1, 2);
            entry->faceNodes.insert(entry->faceNodes.end(), {b + 1, b + 2, b + 6, b + 5});
        }
        builder.Sim("bench_sim1.sim", "ABAQUS", "Structural")
            .Solution("Solution 1", "Solution 1", "Structural");
        entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
        entry->model = std::make_unique<PelmorOrvia::FeModel>(
            entry->master.get(), &entry->beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
            "", nullptr, 0, false, 0, false, true);
        entry->model->GetFromORVIA(true, nullptr);
        entry->faces = PelmorOrvia::TargetSet(PelmorOrvia::TargetSet::kElementFaces, items);
    }
    return *entry;
}

// The bolt clearance's slave node list over the faces.
void BM_BoltSlaveNodes(benchmark::State& state) {
    BrickRow& row = Row(static_cast<int>(state.range(0)));
    // The deck a face the element does not have is logged against (none here).
    PelmorOrvia::wabDeck deck(row.model.get(), "/dev/null", 0, 0, kNoSections);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PelmorOrvia::boltSlaveNodes(row.model.get(), row.faces, deck));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoltSlaveNodes)
    ->ArgName("faces")
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same face nodes, already looked up, into a list without repeats.
void BM_FaceNodesBaseline(benchmark::State& state) {
    BrickRow& row = Row(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<int> nodes;
        std::unordered_set<int> seen;
        for (int id : row.faceNodes) {
            if (seen.insert(id).second) {
                nodes.push_back(id);
            }
        }
        benchmark::DoNotOptimize(nodes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FaceNodesBaseline)
    ->ArgName("faces")
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

}  // namespace bolt_slave_nodes_bench
}  // namespace
