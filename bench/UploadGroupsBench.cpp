/*
 * Times UploadGroups, which turns the sets of a parsed deck into groups of a model, against
 * copying the same ids into two vectors. Deck fills an importer by hand, without reading a file,
 * and that importer is reused for all passes. Each pass gets a new model from Model, so groups
 * from one pass do not pile up in the next.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/GroupManager.h"

namespace {
namespace upload_groups_bench {

// A parsed deck holding one element set and one node set of count ids each, both defined by
// their own keyword.
std::unique_ptr<PelmorOrvia::AbaqusImporter> Deck(int count) {
    auto importer = std::make_unique<PelmorOrvia::AbaqusImporter>("bench.inp", nullptr);
    PelmorOrvia::abrElementSet& elements = importer->elements.CurrentElementSet();
    elements.SetName("ALL");
    elements.SetDefinedByKeyword(1);
    // Covers ids 1 to count in steps of 1; the set is named and filled before AddElementSet is
    // called, and the node set below follows the same order.
    elements.InsertRange(1, count, 1);
    importer->elements.AddElementSet();
    PelmorOrvia::abrNodeSet& nodes = importer->nodes.CurrentNodeSet();
    nodes.SetName("NALL");
    nodes.SetDefinedByKeyword(1);
    nodes.InsertRange(1, count, 1);
    importer->nodes.AddNodeSet();
    return importer;
}

std::unique_ptr<PelmorOrvia::FeModel> Model() {
    return std::make_unique<PelmorOrvia::FeModel>(nullptr, nullptr,
                                                  PelmorOrvia::FeModel::kImportNewMode, "", "", "",
                                                  "", "", "", nullptr, -1, false, 0, false, false);
}

// The two sets as groups in a fresh model each time.
void BM_UploadGroups(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto importer = Deck(count);
    for (auto _ : state) {
        // Making the model is kept out of the timing; the clock runs just for the upload and the
        // group count.
        state.PauseTiming();
        auto model = Model();
        importer->model = model.get();
        state.ResumeTiming();
        benchmark::DoNotOptimize(PelmorOrvia::UploadGroups(*importer));
        benchmark::DoNotOptimize(model->GetGroupManager().NumGroups());
        state.PauseTiming();
        // The importer outlives the model, so its pointer is cleared before the model is
        // destroyed.
        importer->model = nullptr;
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * count);
}
BENCHMARK(BM_UploadGroups)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Baseline: the same ids copied into two plain vectors.
void BM_UploadGroupsBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<int> ids;
    for (int id = 1; id <= count; ++id) {
        ids.push_back(id);
    }
    for (auto _ : state) {
        // Both copies are allocated and freed within the timed loop, whereas the upload benchmark
        // destroys its model with the clock stopped.
        std::vector<int> elements(ids);
        std::vector<int> nodes(ids);
        benchmark::DoNotOptimize(elements.data());
        benchmark::DoNotOptimize(nodes.data());
    }
    state.SetItemsProcessed(state.iterations() * 2 * count);
}
BENCHMARK(BM_UploadGroupsBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace upload_groups_bench
}  // namespace
