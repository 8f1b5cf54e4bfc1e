/*
 * Times how long an element manager takes to collect count elements and to send them into an
 * in-memory host, with a hand-written baseline for each. NodesOf supplies the same node lists to
 * all four benchmarks, so a pair differs only in the containers and calls it measures. The add
 * benchmarks start with empty containers in each iteration, while the send benchmark reuses one
 * cached manager from Filled and pairs it with a new Host. Host set-up and teardown are kept off
 * the clock in both send benchmarks.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace {
namespace elem_manager_send_bench {

constexpr int kNodes = 4;
constexpr int kAllFlags = 7;

// The nodes of element id: four ids near it, as a mesh numbers them.
void NodesOf(int id, int* nodes) {
    // The first node wraps after 50000 ids: id 49999 gives 50000, id 50000 gives 1 again. The
    // highest node number is therefore 50003, however many elements there are.
    const int first = id % 50000 + 1;
    for (int s = 0; s < kNodes; ++s) {
        nodes[s] = first + s;
    }
}

// An element manager filled the importer's way with count C3D4 elements in one collector, built
// once per size and kept for the process.
PelmorOrvia::ElemManager& Filled(int count) {
    static std::map<int, std::unique_ptr<PelmorOrvia::ElemManager>> managers;
    // The reference stays valid when other sizes are added, because std::map doesn't move its
    // entries. A null pointer marks a size that is not built yet.
    std::unique_ptr<PelmorOrvia::ElemManager>& manager = managers[count];
    if (manager == nullptr) {
        manager = std::make_unique<PelmorOrvia::ElemManager>();
        manager->SetAgent(std::make_shared<PelmorOrvia::AttOrviaAgent>());
        const PelmorOrvia::Attributes none;
        std::vector<int> nodes(kNodes);
        for (int id = 1; id <= count; ++id) {
            NodesOf(id, nodes.data());
            manager->AddElement("", "C3D4", "Solid Collector", id, nodes, none, none, none,
                                kAllFlags);
        }
    }
    // Returned non-const and shared: every iteration of BM_SendElements sends this same manager,
    // so whatever a send leaves in it is there for the next one.
    return *manager;
}

// A fresh host with an empty FEM.
struct Host {
    // The master is already attached to the builder's database when this body runs. The FEM has to
    // be added before GetWorkFem is called to fetch it.
    Host() {
        builder.Fem("bench_fem1.fem");
        fem.reset(master.GetWorkFem());
    }
    std::shared_ptr<Tarvik::Caeapi::IMeshManager> Mesh() const {
        // The returned pointer owns the mesh manager, so callers release it before they destroy
        // the Host.
        return std::shared_ptr<Tarvik::Caeapi::IMeshManager>(fem->GetMeshManager(0));
    }

    // Declaration order matters: master is initialised from builder.Db(), so builder must come
    // first, and fem comes last so that it is destroyed before the master it came from.
    Memhost::HostBuilder builder;
    Memhost::MemMaster master{builder.Db()};
    std::unique_ptr<Tarvik::Caeapi::IFem> fem;
};

// Adding every element the importer's way.
void BM_AddElements(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const PelmorOrvia::Attributes none;
    std::vector<int> nodes(kNodes);
    for (auto _ : state) {
        // Made inside the loop, so each pass adds to an empty manager. Its construction and
        // destruction are timed too, as are those of the two vectors in the baseline.
        PelmorOrvia::ElemManager manager;
        for (int id = 1; id <= count; ++id) {
            NodesOf(id, nodes.data());
            manager.AddElement("", "C3D4", "Solid Collector", id, nodes, none, none, none,
                               kAllFlags);
        }
        benchmark::DoNotOptimize(manager.NumElements());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddElements)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Baseline: the same ids and node lists appended to bare vectors.
void BM_AddElementsBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<int> nodes(kNodes);
    for (auto _ : state) {
        std::vector<int> ids;
        std::vector<int> lists;
        for (int id = 1; id <= count; ++id) {
            NodesOf(id, nodes.data());
            ids.push_back(id);
            lists.insert(lists.end(), nodes.begin(), nodes.end());
        }
        benchmark::DoNotOptimize(lists.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddElementsBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Sending every element into a fresh host in bulk.
void BM_SendElements(benchmark::State& state) {
    PelmorOrvia::ElemManager& manager = Filled(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A host that already received the elements would make the next send a different job, so
        // each iteration gets a new one. Building it is not timed.
        state.PauseTiming();
        auto host = std::make_unique<Host>();
        std::shared_ptr<Tarvik::Caeapi::IMeshManager> mesh = host->Mesh();
        state.ResumeTiming();
        benchmark::DoNotOptimize(manager.SendToORVIA(mesh, PelmorOrvia::ImportOffsets()));
        state.PauseTiming();
        // The mesh pointer goes before the host that it came from, and both go while the clock is
        // stopped, so freeing a million elements doesn't count as sending.
        mesh.reset();
        host.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SendElements)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Baseline: the same elements handed to a fresh host collector by hand, 100,000 to a call.
void BM_SendElementsBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // 100000 elements make one AddElements call and 1000000 make ten.
    constexpr int kBatch = 100000;
    std::vector<int> ids;
    std::vector<int> nodes;
    ids.reserve(kBatch);
    nodes.reserve(static_cast<std::size_t>(kBatch) * kNodes);
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>();
        std::shared_ptr<Tarvik::Caeapi::IMeshManager> mesh = host->Mesh();
        std::unique_ptr<Tarvik::Caeapi::IMeshCollector> solids(
            mesh->CreateMeshCollector("Solids", "Solid Collector"));
        std::unique_ptr<Tarvik::Caeapi::IElementCollector> tets(
            solids->CreateElementCollector("C3D4_1", "C3D4"));
        state.ResumeTiming();
        for (int first = 1; first <= count; first += kBatch) {
            // clear() keeps the reserved capacity, so later batches allocate nothing here.
            ids.clear();
            nodes.clear();
            // The second condition cuts the last batch short when count is not a multiple of
            // kBatch.
            for (int id = first; id < first + kBatch && id <= count; ++id) {
                ids.push_back(id);
                nodes.resize(nodes.size() + kNodes);
                // The resize comes first so that the four new slots exist; the pointer then goes
                // to the start of them. For the third element the size becomes 12 and slots 8 to
                // 11 are filled.
                NodesOf(id, nodes.data() + nodes.size() - kNodes);
            }
            benchmark::DoNotOptimize(
                tets->AddElements(static_cast<int>(ids.size()), ids.data(), kNodes, nodes.data()));
        }
        state.PauseTiming();
        // Released from the innermost object outwards: element collector, mesh collector, mesh
        // manager, then the host behind them.
        tets.reset();
        solids.reset();
        mesh.reset();
        host.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SendElementsBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace elem_manager_send_bench
}  // namespace
