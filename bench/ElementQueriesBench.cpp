/*
 * Times two per-element queries, shell thickness and material orientation, over a model loaded
 * from an in-memory host, plus a plain loop as their baseline. Loaded builds the host, reads it
 * into the model once per size and keeps both with the list of labels, so loading stays outside
 * the timed loops. Each query takes the model, the labels and a caller-owned array to fill, whose
 * length must match the number of values written per element.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "query/MaterialOrientationQuery.h"
#include "query/ThicknessQuery.h"

namespace {
namespace element_queries_bench {

// An in-memory host with count S4 shells of a 2.0 "Shell Property" in one collector, loaded
// once per size into a query model that the benchmarks keep.
struct Frame {
    // The model holds raw pointers to master and beams, so they are declared before it and
    // destroyed after it.
    std::shared_ptr<Memhost::HostDb> db;
    std::unique_ptr<Memhost::MemMaster> master;
    std::unique_ptr<PelmorOrvia::AbaqusBeamDataBuilder> beams;
    std::unique_ptr<PelmorOrvia::FeModel> model;
    std::vector<int> labels;
};

Frame& Loaded(int count) {
    static std::map<int, Frame> frames;
    Frame& frame = frames[count];
    // The model is the last part to be created, so a non-null one means that the frame is
    // complete.
    if (frame.model != nullptr) {
        return frame;
    }
    Memhost::HostBuilder builder;
    builder.Fem("bench_fem1.fem")
        .Physical("Shell", "Shell Property", 1)
        .Set("element thickness", 2.0);
    // Just enough nodes for the last element: with count 100000 it uses 10001 to 10004, and 100000
    // / 10 + 4 is 10004.
    const int nodes = count / 10 + 4;
    for (int id = 1; id <= nodes; ++id) {
        // Splits the id into digits to give each node its own position: node 12345 lies at (45,
        // 23, 1).
        builder.Node(id, id % 100, (id / 100) % 100, id / 10000);
    }
    builder.MeshCollector("Shells", "Shell")
        .SetRef("Shell Property", Memhost::EntityKind::Physical, "Shell")
        .ElementCollector("Shells", "S4");
    for (int id = 1; id <= count; ++id) {
        // Neighbouring labels share their nodes: labels 10 to 19 all use nodes 2 to 5.
        const int node = id / 10 + 1;
        builder.Element(id, {node, node + 1, node + 2, node + 3});
        frame.labels.push_back(id);
    }
    frame.db = builder.Db();
    frame.master = std::make_unique<Memhost::MemMaster>(frame.db);
    frame.beams = std::make_unique<PelmorOrvia::AbaqusBeamDataBuilder>();
    frame.model = std::make_unique<PelmorOrvia::FeModel>(
        frame.master.get(), frame.beams.get(), PelmorOrvia::FeModel::kQueryMode, "", "", "", "", "",
        "", nullptr, -1, false, 0, false, false);
    // The host must be complete by now, since this reads it into the model that the queries then
    // work on.
    frame.model->GetFromORVIA(true, nullptr);
    return frame;
}

// Corner thicknesses of every element into the caller's array.
void BM_ThicknessQuery(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Frame& frame = Loaded(count);
    // Four doubles per element. The query gets only a bare pointer, so this size has to agree with
    // count.
    std::vector<double> values(static_cast<std::size_t>(count) * 4);
    for (auto _ : state) {
        // Made in each iteration, so constructing the query is part of the measured time.
        PelmorOrvia::ThicknessQuery query(frame.model.get(), count, frame.labels.data(),
                                          values.data());
        benchmark::DoNotOptimize(query.Run());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ThicknessQuery)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Directions of every element (no orientation set: the defaults).
void BM_MaterialOrientationQuery(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Frame& frame = Loaded(count);
    // Six doubles per element here, against four for the thicknesses.
    std::vector<double> values(static_cast<std::size_t>(count) * 6);
    for (auto _ : state) {
        PelmorOrvia::MaterialOrientationQuery query(frame.model.get(), count, frame.labels.data(),
                                                    values.data());
        benchmark::DoNotOptimize(PelmorOrvia::QueryMaterialOrientation(query));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MaterialOrientationQuery)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Baseline: the same labels walked once, four doubles written per element.
void BM_ElementQueryBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Frame& frame = Loaded(count);
    std::vector<double> values(static_cast<std::size_t>(count) * 4);
    for (auto _ : state) {
        for (std::size_t i = 0; i < frame.labels.size(); ++i) {
            // Labels start at 1, so t is 2.0 for each of them; the test makes the loop read the
            // label.
            const double t = frame.labels[i] > 0 ? 2.0 : 0.0;
            for (std::size_t k = 0; k < 4; ++k) {
                // Element i owns slots 4i to 4i + 3, so the third element fills 8 to 11.
                values[4 * i + k] = t;
            }
        }
        benchmark::DoNotOptimize(values.data());
        // Together with the pointer passed above, this makes the compiler treat the array as read,
        // so it can't drop the writes as unused.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ElementQueryBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace element_queries_bench
}  // namespace
