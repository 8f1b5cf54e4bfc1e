#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"

namespace {
namespace node_manager_bench {

// An in-memory host with count nodes on a grid, in ten node collectors; every tenth collector
// refers its nodes to a cylindrical system. Built once per size and kept for the process.
struct NodeModel {
    std::shared_ptr<Memhost::HostDb> db;
    std::unique_ptr<Memhost::MemMaster> master;
    std::shared_ptr<Tarvik::Caeapi::IFem> fem;
};

const NodeModel& Model(int count) {
    static std::map<int, NodeModel> models;
    NodeModel& model = models[count];
    if (model.db != nullptr) {
        return model;
    }
    Memhost::HostBuilder builder;
    builder.Fem("bench_fem1.fem")
        .Csys(5, "Axis", 1, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    const int perCollector = count / 10;
    for (int c = 0; c < 10; ++c) {
        builder.NodeCollector("Nodes " + std::to_string(c));
        for (int i = 0; i < perCollector; ++i) {
            const int id = c * perCollector + i + 1;
            builder.Node(id, i % 100, (i / 100) % 100, i / 10000, c == 9 ? 5 : -1);
        }
    }
    model.db = builder.Db();
    model.master = std::make_unique<Memhost::MemMaster>(model.db);
    model.fem.reset(model.master->GetWorkFem());
    return model;
}

std::shared_ptr<const Tarvik::Caeapi::IMeshManager> Mesh(const NodeModel& model) {
    return std::shared_ptr<const Tarvik::Caeapi::IMeshManager>(model.fem->GetMeshManager(0));
}

// Loading every node of the host: one pass over the node records, no coordinates kept.
void BM_LoadNodes(benchmark::State& state) {
    const NodeModel& model = Model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PelmorOrvia::CsysManager systems;
        PelmorOrvia::NodeManager nodes(0, 2);
        nodes.SetCsysManager(&systems);
        nodes.InitializeFromORVIA(Mesh(model), nullptr);
        benchmark::DoNotOptimize(nodes.NumNodes());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadNodes)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Reading the coordinates of every node in the model's order, as the deck writer does: each
// read asks the host.
void BM_ReadAllCoordinates(benchmark::State& state) {
    const NodeModel& model = Model(static_cast<int>(state.range(0)));
    PelmorOrvia::CsysManager systems;
    PelmorOrvia::NodeManager nodes(0, 2);
    nodes.SetCsysManager(&systems);
    nodes.InitializeFromORVIA(Mesh(model), nullptr);
    nodes.Sort();
    double sum = 0.0;
    for (auto _ : state) {
        for (PelmorOrvia::NodeIterator it(&nodes, -1, 0); !it.Done(); ++it) {
            double point[3];
            it.GetCoordinates(point);
            sum += point[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadAllCoordinates)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Finding nodes by id in a sorted manager.
void BM_FindSorted(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const NodeModel& model = Model(count);
    PelmorOrvia::CsysManager systems;
    PelmorOrvia::NodeManager nodes(0, 2);
    nodes.SetCsysManager(&systems);
    nodes.InitializeFromORVIA(Mesh(model), nullptr);
    nodes.Sort();
    std::uint32_t state32 = 12345;
    for (auto _ : state) {
        state32 = state32 * 1664525u + 1013904223u;
        const int id = static_cast<int>(state32 % static_cast<std::uint32_t>(count)) + 1;
        benchmark::DoNotOptimize(nodes.Find(id).GetPosition());
    }
}
BENCHMARK(BM_FindSorted)->Arg(1000000);

// The import road: nodes added with their coordinates under a few attribute lists, then sorted.
void BM_AddAndSort(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<PelmorOrvia::Attributes> lists(4);
    for (int i = 0; i < 4; ++i) {
        lists[static_cast<std::size_t>(i)].SetInteger("block", i);
    }
    for (auto _ : state) {
        PelmorOrvia::NodeManager nodes(0, 2);
        for (int i = 0; i < count; ++i) {
            const double point[3] = {static_cast<double>(i), 0.0, 0.0};
            // Descending ids, so the sort has work to do.
            nodes.Add(count - i, point, lists[static_cast<std::size_t>(i % 4)], false);
        }
        nodes.Sort();
        benchmark::DoNotOptimize(nodes.MaxNodeId());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddAndSort)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace node_manager_bench
}  // namespace
