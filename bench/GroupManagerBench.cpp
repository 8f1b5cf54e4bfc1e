#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/sets/GroupManager.h"

namespace {
namespace group_manager_bench {

// An in-memory host with count nodes and count two-node elements in ten element collectors, and
// the labels of a group that holds every node and element (every tenth label is missing from the
// mesh). Built once per size and kept for the process.
struct GroupModel {
    std::shared_ptr<Memhost::HostDb> db;
    std::unique_ptr<Memhost::MemMaster> master;
    std::vector<int> labels;
    std::unordered_set<int> meshIds;
};

const GroupModel& Model(int count) {
    static std::map<int, GroupModel> models;
    GroupModel& model = models[count];
    if (model.db != nullptr) {
        return model;
    }
    Memhost::HostBuilder builder;
    builder.Fem("bench_fem1.fem");
    for (int id = 1; id <= count; ++id) {
        if (id % 10 != 0) {
            builder.Node(id, id, 0, 0);
            model.meshIds.insert(id);
        }
    }
    builder.MeshCollector("Mesh", "Beam");
    const int perCollector = count / 10;
    for (int c = 0; c < 10; ++c) {
        builder.ElementCollector("Beams " + std::to_string(c), "CBAR");
        for (int i = 1; i <= perCollector; ++i) {
            const int id = c * perCollector + i;
            if (id % 10 != 0) {
                builder.Element(id, {1, 2});
            }
        }
    }
    for (int id = 1; id <= count; ++id) {
        model.labels.push_back(id);
    }
    model.db = builder.Db();
    model.master = std::make_unique<Memhost::MemMaster>(model.db);
    return model;
}

// Creating one group of count nodes and count elements in the host: every member is checked
// against the host mesh first.
void BM_SendGroup(benchmark::State& state) {
    const GroupModel& model = Model(static_cast<int>(state.range(0)));
    std::shared_ptr<Tarvik::Caeapi::IFem> fem(model.master->GetEditableWorkFem());
    PelmorOrvia::GroupManager groups;
    groups.Add(1, std::string("All"), model.labels, model.labels);
    for (auto _ : state) {
        std::set<int> missingNodes;
        std::set<int> missingElements;
        benchmark::DoNotOptimize(
            groups.SendToORVIA(fem, PelmorOrvia::ImportOffsets(), missingNodes, missingElements));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_SendGroup)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The bare baseline: the same labels looked up in a hash set of the mesh ids, the missing ones
// recorded.
void BM_SendGroupBaseline(benchmark::State& state) {
    const GroupModel& model = Model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::set<int> missing;
        std::vector<int> kept;
        for (int pass = 0; pass < 2; ++pass) {
            kept.clear();
            for (int label : model.labels) {
                if (model.meshIds.count(label) != 0) {
                    kept.push_back(label);
                } else {
                    missing.insert(label);
                }
            }
        }
        benchmark::DoNotOptimize(kept.data());
        benchmark::DoNotOptimize(missing.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_SendGroupBaseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace group_manager_bench
}  // namespace
