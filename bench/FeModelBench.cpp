/*
 * Times loading a finite element model from the in-memory host against a plain walk of the same
 * host data. Both benchmarks fetch their host from Model before the timing loop, so generating the
 * mesh is not counted. Each iteration then either constructs, optionally narrows, loads and
 * destroys an FeModel, or opens the host's cursors and copies out element ids and one coordinate
 * per node. For whole-model runs, the gap between the two is what the model adds to reading the
 * host.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"

namespace {
namespace fe_model_bench {

// An in-memory host with count C3D4 elements in one element collector and a node for every
// tenth element, each element on four neighbouring nodes. Built once per size and kept.
struct Frame {
    std::shared_ptr<Memhost::HostDb> db;
    std::unique_ptr<Memhost::MemMaster> master;
};

// A null db marks a size that is not built yet, since models[count] default-constructs a missing
// entry. References into a std::map survive later insertions, so the returned one stays valid when
// another size is added.
const Frame& Model(int count) {
    static std::map<int, Frame> models;
    Frame& model = models[count];
    if (model.db != nullptr) {
        return model;
    }
    Memhost::HostBuilder builder;
    builder.Fem("bench_fem1.fem").Sim("bench_sim1.sim");
    // Element id uses nodes id / 10 + 1 to id / 10 + 4, so the last element fixes this count: with
    // 100000 elements there are 10004 nodes, and element 100000 takes 10001 to 10004.
    const int nodes = count / 10 + 4;
    for (int id = 1; id <= nodes; ++id) {
        // Splitting the id this way gives every node its own position: node 12345 lies at (45, 23,
        // 1).
        builder.Node(id, id % 100, (id / 100) % 100, id / 10000);
    }
    builder.MeshCollector("Solids", "Solid").ElementCollector("Tets", "C3D4");
    for (int id = 1; id <= count; ++id) {
        const int node = id / 10 + 1;
        builder.Element(id, {node, node + 1, node + 2, node + 3});
    }
    model.db = builder.Db();
    model.master = std::make_unique<Memhost::MemMaster>(model.db);
    return model;
}

// Every second element, as a subset export by groups lists them.
std::vector<int> EverySecond(int count) {
    std::vector<int> ids;
    for (int id = 1; id <= count; id += 2) {
        ids.push_back(id);
    }
    return ids;
}

// What an export does with the model: build, load (the whole model, or every second element
// with the nodes they use), destroy.
void BM_FeModelLoad(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool subset = state.range(1) != 0;
    const Frame& frame = Model(count);
    const std::vector<int> elementIds = EverySecond(count);
    // Stays empty, so the subset names elements only. SetSubset takes the addresses of both lists;
    // declared out here, they outlive every model made in the loop.
    const std::vector<int> nodeIds;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    for (auto _ : state) {
        PelmorOrvia::FeModel model(frame.master.get(), &beams, PelmorOrvia::FeModel::kReadMode, "",
                                   "", "", "", "", "", nullptr, 0, false, 2, false, true);
        if (subset) {
            model.SetSubset(2, &elementIds, &nodeIds);
        }
        model.GetFromORVIA(true, nullptr);
        benchmark::DoNotOptimize(model.GetElemManager().NumElements());
    }
    // Counts the whole mesh in both modes: a subset run on 100000 elements reports 100000 items
    // though it lists 50000, so its rate is not per listed element.
    state.SetItemsProcessed(state.iterations() * count);
}
// The second argument picks the mode: 0 loads the whole model, 1 the subset. The baseline has no
// subset form and compares with the 0 runs.
BENCHMARK(BM_FeModelLoad)
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

// Baseline: the host's element cursor and node cursor walked into bare vectors, no model.
void BM_FeModelLoadBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Frame& frame = Model(count);
    for (auto _ : state) {
        std::unique_ptr<Tarvik::Caeapi::IFem> fem(frame.master->GetWorkFem());
        std::unique_ptr<Tarvik::Caeapi::IMeshManager> mesh(fem->GetMeshManager(1));
        std::unique_ptr<Tarvik::Caeapi::IMeshCollector> solids(mesh->GetMeshCollector(0));
        std::unique_ptr<Tarvik::Caeapi::IElementCollector> tets(solids->GetElementCollector(0));
        std::vector<int> ids;
        ids.reserve(static_cast<std::size_t>(count));
        std::vector<int> nodes(4);
        Tarvik::Caeapi::EADRecord data;
        Tarvik::Caeapi::HostElementRecord record;
        // The record points at storage owned here, so nodes and data must outlive the walk; four
        // slots fit the four nodes of a C3D4.
        record.nodes = nodes.data();
        record.capacity = 4;
        record.associatedData = &data;
        // Any status other than 1 ends the walk. The same record is passed to each call, so the id
        // is copied out before moving on.
        for (int status = tets->GetFirstElement(record); status == 1;
             status = tets->GetNextElement(record)) {
            ids.push_back(record.id);
        }
        std::vector<double> coordinates;
        for (int c = 0; c < mesh->GetNumNodeCollectors(); ++c) {
            std::unique_ptr<Tarvik::Caeapi::INodeCollector> collector(mesh->GetNodeCollector(c));
            Tarvik::Caeapi::NodeRecord node;
            for (int status = collector->GetFirstNode(node); status == 1;
                 status = collector->GetNextNode(node)) {
                coordinates.push_back(node.coordinates[0]);
            }
        }
        benchmark::DoNotOptimize(ids.data());
        benchmark::DoNotOptimize(coordinates.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FeModelLoadBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace fe_model_bench
}  // namespace
