#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace {
namespace elem_manager_bench {

// An in-memory host with count C3D4 elements in four element collectors of one mesh collector,
// ids ascending within each collector but interleaved between them (collector c holds the ids
// c + 1, c + 5, c + 9 ...), so that the loaded sequence is not in id order. Built once per size
// and kept for the process.
struct ElementModel {
    std::shared_ptr<Memhost::HostDb> db;
    std::unique_ptr<Memhost::MemMaster> master;
    std::shared_ptr<Tarvik::Caeapi::IFem> fem;
};

constexpr int kCollectors = 4;

const ElementModel& Model(int count) {
    static std::map<int, ElementModel> models;
    ElementModel& model = models[count];
    if (model.db != nullptr) {
        return model;
    }
    Memhost::HostBuilder builder;
    builder.Fem("bench_fem1.fem").MeshCollector("Solids", "Solid");
    for (int c = 0; c < kCollectors; ++c) {
        builder.ElementCollector("Tets " + std::to_string(c), "C3D4");
        for (int id = c + 1; id <= count; id += kCollectors) {
            const int node = id % 50000 + 1;
            builder.Element(id, {node, node + 1, node + 2, node + 3});
        }
    }
    model.db = builder.Db();
    model.master = std::make_unique<Memhost::MemMaster>(model.db);
    model.fem.reset(model.master->GetWorkFem());
    return model;
}

std::shared_ptr<Tarvik::Caeapi::IMeshManager> Mesh(const ElementModel& model) {
    return std::shared_ptr<Tarvik::Caeapi::IMeshManager>(model.fem->GetMeshManager(0));
}

// Loading every element as an entry point does: a full load, node lists left with the host.
void BM_LoadElements(benchmark::State& state) {
    const ElementModel& model = Model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PelmorOrvia::ElemManager elements;
        elements.InitializeFromORVIA(Mesh(model), nullptr, false, false, nullptr, true);
        benchmark::DoNotOptimize(elements.NumElements());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadElements)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Baseline: the same walk over the host's element cursors into a bare vector of ids.
void BM_LoadElementsBaseline(benchmark::State& state) {
    const ElementModel& model = Model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::shared_ptr<Tarvik::Caeapi::IMeshManager> mesh = Mesh(model);
        std::unique_ptr<Tarvik::Caeapi::IMeshCollector> solids(mesh->GetMeshCollector(0));
        std::vector<int> ids;
        ids.reserve(static_cast<std::size_t>(state.range(0)));
        std::vector<int> nodes(4);
        Tarvik::Caeapi::EADRecord data;
        for (int c = 0; c < solids->GetNumElementCollectors(); ++c) {
            std::unique_ptr<Tarvik::Caeapi::IElementCollector> tets(solids->GetElementCollector(c));
            Tarvik::Caeapi::HostElementRecord record;
            record.nodes = nodes.data();
            record.capacity = 4;
            record.associatedData = &data;
            for (int status = tets->GetFirstElement(record); status == 1;
                 status = tets->GetNextElement(record)) {
                ids.push_back(record.id);
            }
        }
        benchmark::DoNotOptimize(ids.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadElementsBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Finding every id once in a sorted manager.
void BM_FindEverySorted(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const ElementModel& model = Model(count);
    PelmorOrvia::ElemManager elements;
    elements.InitializeFromORVIA(Mesh(model), nullptr, false, false, nullptr, true);
    elements.Sort();
    for (auto _ : state) {
        long long sum = 0;
        for (int id = 1; id <= count; ++id) {
            sum += elements.Find(id).GetPosition();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindEverySorted)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Baseline: a binary search for every id in a bare sorted vector of the same ids.
void BM_FindEverySortedBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<int> ids(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ids[static_cast<std::size_t>(i)] = i + 1;
    }
    for (auto _ : state) {
        long long sum = 0;
        for (int id = 1; id <= count; ++id) {
            sum += std::lower_bound(ids.begin(), ids.end(), id) - ids.begin();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindEverySortedBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace elem_manager_bench
}  // namespace
