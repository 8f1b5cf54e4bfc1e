#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace {
namespace elements_of_node_bench {

// An in-memory host with count CQUAD4 elements on a grid 1,000 elements wide, so that inner
// nodes are used by four elements, and every node of the grid; beside it, the same node-to-
// elements lists built once into bare vectors. Built once per size and kept for the process.
struct GridModel {
    std::shared_ptr<Memhost::HostDb> db;
    std::unique_ptr<Memhost::MemMaster> master;
    std::shared_ptr<Tarvik::Caeapi::IFem> fem;
    int numNodes = 0;
    std::vector<std::vector<int>> users;
};

constexpr int kWidth = 1000;

const GridModel& Model(int count) {
    static std::map<int, GridModel> models;
    GridModel& model = models[count];
    if (model.db != nullptr) {
        return model;
    }
    const int rows = (count + kWidth - 1) / kWidth;
    auto node = [](int column, int row) { return row * (kWidth + 1) + column + 1; };
    model.numNodes = node(kWidth, rows);
    model.users.resize(static_cast<std::size_t>(model.numNodes) + 1);
    Memhost::HostBuilder builder;
    builder.Fem("bench_fem1.fem");
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= kWidth; ++column) {
            builder.Node(node(column, row), column, row, 0.0);
        }
    }
    builder.MeshCollector("Plate", "ThinShell").ElementCollector("Quads", "CQUAD4");
    for (int id = 1; id <= count; ++id) {
        const int column = (id - 1) % kWidth;
        const int row = (id - 1) / kWidth;
        const std::vector<int> nodes = {node(column, row), node(column + 1, row),
                                        node(column + 1, row + 1), node(column, row + 1)};
        builder.Element(id, nodes);
        for (int n : nodes) {
            model.users[static_cast<std::size_t>(n)].push_back(id);
        }
    }
    model.db = builder.Db();
    model.master = std::make_unique<Memhost::MemMaster>(model.db);
    model.fem.reset(model.master->GetWorkFem());
    return model;
}

// The elements of every node of the model, asked of the host through the element manager.
void BM_ElementsOfEveryNode(benchmark::State& state) {
    const GridModel& model = Model(static_cast<int>(state.range(0)));
    PelmorOrvia::ElemManager elements;
    elements.InitializeFromORVIA(
        std::shared_ptr<Tarvik::Caeapi::IMeshManager>(model.fem->GetMeshManager(0)), nullptr, false,
        false, nullptr, true);
    // The stand-in builds its node and node-to-elements indexes on the first query.
    benchmark::DoNotOptimize(elements.GetElementsOfNode(1));
    for (auto _ : state) {
        long long total = 0;
        for (int n = 1; n <= model.numNodes; ++n) {
            total += static_cast<long long>(elements.GetElementsOfNode(n).size());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * model.numNodes);
}
BENCHMARK(BM_ElementsOfEveryNode)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Baseline: the same lists copied out of bare vectors, one fresh vector a node.
void BM_ElementsOfEveryNodeBaseline(benchmark::State& state) {
    const GridModel& model = Model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        long long total = 0;
        for (int n = 1; n <= model.numNodes; ++n) {
            const std::vector<int> ids = model.users[static_cast<std::size_t>(n)];
            total += static_cast<long long>(ids.size());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * model.numNodes);
}
BENCHMARK(BM_ElementsOfEveryNodeBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace elements_of_node_bench
}  // namespace
