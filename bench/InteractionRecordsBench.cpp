#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "reader/history/abrLoadBC.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/history/abrStep.h"
#include "reader/interactions/abrSurfaceList.h"
#include "reader/records/abrParameterId.h"

namespace {
namespace interaction_records_bench {

using PelmorOrvia::abrLoadBC;
using PelmorOrvia::abrLoadItem;
using PelmorOrvia::abrStep;
using PelmorOrvia::abrSurfaceList;

// A surface list of count surfaces named as generated decks name them (_PICKEDSET2,
// _PICKEDSET4, ...), one face each, and the names in deck order and shuffled. Built once per
// size.
struct StoredSurfaces {
    abrSurfaceList list;
    std::vector<std::string> inDeckOrder;
    std::vector<std::string> shuffled;

    const std::vector<std::string>& Lookups(int order) const {
        return order == 0 ? inDeckOrder : shuffled;
    }
};

const StoredSurfaces& Surfaces(int count) {
    static std::map<int, std::unique_ptr<StoredSurfaces>> sizes;
    std::unique_ptr<StoredSurfaces>& surfaces = sizes[count];
    if (surfaces != nullptr) {
        return *surfaces;
    }
    surfaces = std::make_unique<StoredSurfaces>();
    for (int i = 0; i < count; ++i) {
        const std::string name = "_PICKEDSET" + std::to_string(2 * i + 2);
        surfaces->list.AddParameter(PelmorOrvia::PARAM_NAME, name);
        surfaces->list.AddElementFace(i + 1, "S2");
        surfaces->list.AddCurrent();
        surfaces->inDeckOrder.push_back(name);
    }
    surfaces->shuffled = surfaces->inDeckOrder;
    std::shuffle(surfaces->shuffled.begin(), surfaces->shuffled.end(), std::mt19937(7));
    return *surfaces;
}

// Every surface looked up once by name through abrSurfaceList::Find, in deck order (order 0) or
// shuffled (order 1).
void BM_FindSurface(benchmark::State& state) {
    const StoredSurfaces& surfaces = Surfaces(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int faces = 0;
        for (const std::string& name : surfaces.Lookups(static_cast<int>(state.range(1)))) {
            faces += surfaces.list.Find(name).FaceCount();
        }
        benchmark::DoNotOptimize(faces);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindSurface)->ArgNames({"surfaces", "order"})->ArgsProduct({{1000, 10000}, {0, 1}});

// Baseline: the same look-ups in a bare std::unordered_map from name to position.
void BM_FindSurfaceBaseline(benchmark::State& state) {
    const StoredSurfaces& surfaces = Surfaces(static_cast<int>(state.range(0)));
    std::unordered_map<std::string, int> index;
    for (int n = 1; n <= surfaces.list.Count(); ++n) {
        index.emplace(surfaces.list.At(n).Name(), n);
    }
    for (auto _ : state) {
        int faces = 0;
        for (const std::string& name : surfaces.Lookups(static_cast<int>(state.range(1)))) {
            faces += surfaces.list.At(index.find(name)->second).FaceCount();
        }
        benchmark::DoNotOptimize(faces);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindSurfaceBaseline)
    ->ArgNames({"surfaces", "order"})
    ->ArgsProduct({{1000, 10000}, {0, 1}});

void FillLine(abrLoadItem& item, int line) {
    item.SetId(line);
    item.SetDof(line % 6 + 1);
    item.SetMagnitude(line * 0.5);
}

// One *CLOAD of count lines read into the work block, the block stored in the work step and
// the step stored among the steps, as the history container does; allocations per line are
// counted over the whole path.
void BM_StoreCloadBlock(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        abrLoadBC block;
        abrStep step;
        std::vector<abrStep> steps;
        for (int line = 1; line <= count; ++line) {
            FillLine(block.CurrentItem(), line);
            block.AddCurrentItem();
        }
        block.SetKind(PelmorOrvia::LOAD_CLOAD);
        step.AddLoadBC(std::move(block));
        block.Reset();
        steps.push_back(std::move(step));
        step.Clear();
        allocations = AllocationCount() - before;
        benchmark::DoNotOptimize(steps.back().LoadBCAt(0)->ItemCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["allocs_per_line"] = static_cast<double>(allocations) / count;
}
BENCHMARK(BM_StoreCloadBlock)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same lines pushed into a bare vector of items.
void BM_StoreCloadBlockBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        std::vector<abrLoadItem> items;
        for (int line = 1; line <= count; ++line) {
            abrLoadItem item;
            FillLine(item, line);
            items.push_back(std::move(item));
        }
        allocations = AllocationCount() - before;
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["allocs_per_line"] = static_cast<double>(allocations) / count;
}
BENCHMARK(BM_StoreCloadBlockBaseline)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace interaction_records_bench
}  // namespace
