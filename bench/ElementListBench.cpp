/*
 * Times element look-up, set-membership counts and block storage in the reader's element list,
 * each next to a baseline on bare standard containers. Elements builds one filled list per pair of
 * element count and block count, and the four look-up benchmarks share it read-only, walking its
 * ascending or shuffled ids. The storage benchmarks build their data anew in each iteration and
 * also report allocations per element. The shapes rely on the element count being a multiple of
 * both the block count and kSets.
 */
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
#include "reader/elements/abrElementList.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/abrParameterId.h"

namespace {
namespace element_list_bench {

using PelmorOrvia::abrElement;
using PelmorOrvia::abrElementList;
using PelmorOrvia::abrNodePart;
using PelmorOrvia::abrParameterValue;
using PelmorOrvia::ImportListing;

constexpr int kSets = 1000;

// count four-node elements (ids 1 .. count) in the given number of stored blocks, and kSets
// *ELSET sets, each a slice of count / kSets consecutive ids. Every id once in ascending and in
// shuffled order. The look-ups are warmed up (their indexes built) before the timing. Built
// once per shape and kept for the process.
struct StoredElements {
    // The order of these three members is fixed by their initialisers: nodes is built from
    // listing, and elements from both, so each must be declared after what it uses.
    ImportListing listing;
    abrNodePart nodes{listing};
    abrElementList elements{listing, nodes};
    std::vector<int> ascending;
    std::vector<int> shuffled;

    // Order 0 selects the ascending ids; any other value selects the shuffled ones. The reference
    // is to a stored vector, so nothing is copied inside the timed loops.
    const std::vector<int>& Lookups(int order) const { return order == 0 ? ascending : shuffled; }
};

const StoredElements& Elements(int count, int blocks) {
    static std::map<std::pair<int, int>, std::unique_ptr<StoredElements>> shapes;
    // The key is the pair of both sizes, so 100000 elements in 1 block and in 1000 blocks are
    // separate entries. The object sits behind a pointer and keeps its address for the rest of the
    // process.
    std::unique_ptr<StoredElements>& stored = shapes[{count, blocks}];
    if (stored != nullptr) {
        return *stored;
    }
    stored = std::make_unique<StoredElements>();
    abrElementList& elements = stored->elements;
    // 100000 elements in 1000 blocks give 100 to a block. The division must be exact, or the
    // elements after the last full block would never reach an EndElementBlock call.
    const int perBlock = count / blocks;
    for (int id = 1; id <= count; ++id) {
        // Opens a block at its first id: with 100 to a block, ids 1, 101, 201 and so on. With one
        // element to a block id % 1 is 0 and never 1, so that case needs its own test.
        if (id % perBlock == 1 || perBlock == 1) {
            elements.AddBlockParameter(PelmorOrvia::PARAM_TYPE, abrParameterValue::OfText("C3D4"));
        }
        elements.AddElement(abrElement(id, {id, id + 1, id + 2, id + 3}));
        // Closes the block after its last element, ids 100, 200 and so on in the same example,
        // before the next id opens another.
        if (id % perBlock == 0) {
            elements.EndElementBlock();
        }
    }
    // With 100000 elements a set holds 100 ids: set 0 has 1 to 100, set 999 has 99901 to 100000.
    // The slices don't overlap and together cover every id, so each element is in exactly one set.
    const int perSet = count / kSets;
    for (int s = 0; s < kSets; ++s) {
        const std::string name = "SET" + std::to_string(s);
        // A set is put together in steps: its name, its range of ids, the keyword mark, and last
        // AddElementSet, which finishes it before the next name is given.
        elements.AddElementSetParameter(PelmorOrvia::PARAM_ELSET,
                                        abrParameterValue::OfText(name.c_str()));
        elements.AddElementRangeToSet(s * perSet + 1, (s + 1) * perSet, 1);
        elements.SetElementSetDefinedByKeyword(1);
        elements.AddElementSet();
    }
    stored->ascending.resize(static_cast<std::size_t>(count));
    for (int id = 1; id <= count; ++id) {
        stored->ascending[static_cast<std::size_t>(id - 1)] = id;
    }
    stored->shuffled = stored->ascending;
    // The fixed seed repeats the same shuffle for a given size, so the runs and the baselines see
    // one and the same order.
    std::shuffle(stored->shuffled.begin(), stored->shuffled.end(), std::mt19937(7));
    benchmark::DoNotOptimize(elements.FindElement(1));
    benchmark::DoNotOptimize(elements.CountSetsWithElement(1));
    return *stored;
}

// ArgsProduct combines these lists into 2 x 2 x 2 = 8 runs. Their positions are what
// state.range(0), range(1) and range(2) read: element count, block count and look-up order.
// Reordering the lists would mix those up.
const auto kShapes = {std::vector<int64_t>{100000, 1000000}, std::vector<int64_t>{1, 1000},
                      std::vector<int64_t>{0, 1}};

// Every element looked up once through FindElement, in ascending id order (order 0) or shuffled
// (order 1).
void BM_FindElement(benchmark::State& state) {
    const StoredElements& stored =
        Elements(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        long sum = 0;
        for (int id : stored.Lookups(static_cast<int>(state.range(2)))) {
            // The first node of an element equals its id, so reading it uses the element found and
            // makes the sum the same in either order.
            sum += stored.elements.FindElement(id).NodeAt(0);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindElement)
    ->ArgNames({"elements", "blocks", "order"})
    ->ArgsProduct(kShapes)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same look-ups in a bare std::unordered_map from id to the element's nodes.
void BM_FindElementBaseline(benchmark::State& state) {
    const StoredElements& stored =
        Elements(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Maps an id to the address of its first node inside the stored block. No nodes are copied, so
    // this depends on the stored list staying unchanged while the map is in use. The map is filled
    // before the loop and its building is not timed.
    std::unordered_map<int, const std::int32_t*> index;
    index.reserve(stored.ascending.size());
    for (int b = 0; b < stored.elements.BlockCount(); ++b) {
        const PelmorOrvia::abrElementBlock& block = stored.elements.BlockAt(b);
        for (int i = 0; i < block.ElementCount(); ++i) {
            index.emplace(block.ElementIdAt(i), block.ElementAt(i).begin());
        }
    }
    for (auto _ : state) {
        long sum = 0;
        for (int id : stored.Lookups(static_cast<int>(state.range(2)))) {
            // There is no test for a missing id: the look-up ids are exactly 1 to count, and all
            // of them were put in the map. An id outside that range would dereference end().
            sum += *index.find(id)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindElementBaseline)
    ->ArgNames({"elements", "blocks", "order"})
    ->ArgsProduct(kShapes)
    ->Unit(benchmark::kMillisecond);

// Every element's sets counted once through CountSetsWithElement.
void BM_CountSetsWithElement(benchmark::State& state) {
    const StoredElements& stored =
        Elements(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        long sum = 0;
        for (int id : stored.Lookups(static_cast<int>(state.range(2)))) {
            sum += stored.elements.CountSetsWithElement(id);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CountSetsWithElement)
    ->ArgNames({"elements", "blocks", "order"})
    ->ArgsProduct(kShapes)
    ->Unit(benchmark::kMillisecond);

// Baseline: the counts in a bare std::unordered_map from id to count.
void BM_CountSetsWithElementBaseline(benchmark::State& state) {
    const StoredElements& stored =
        Elements(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::unordered_map<int, int> counts;
    counts.reserve(stored.ascending.size());
    for (const PelmorOrvia::abrElementSet& set : stored.elements.ElementSets()) {
        for (int id : set.Ids()) {
            // A new key starts at 0, so each id ends up with 1, as the sets don't overlap.
            ++counts[id];
        }
    }
    for (auto _ : state) {
        long sum = 0;
        for (int id : stored.Lookups(static_cast<int>(state.range(2)))) {
            // Needs every looked-up id to be in some set; this holds because the sets cover 1 to
            // count without a gap.
            sum += counts.find(id)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CountSetsWithElementBaseline)
    ->ArgNames({"elements", "blocks", "order"})
    ->ArgsProduct(kShapes)
    ->Unit(benchmark::kMillisecond);

// One *ELEMENT block of count four-node elements read and stored (with its ELSET); allocations
// per element are counted over the whole block.
void BM_StoreElementBlock(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::size_t allocations = 0;
    for (auto _ : state) {
        ImportListing listing;
        abrNodePart nodes(listing);
        abrElementList elements(listing, nodes);
        abrElement element;
        // Read after the list and the element are constructed, so their own set-up is left out of
        // the count, though it is inside the timed loop.
        const std::size_t before = AllocationCount();
        elements.AddBlockParameter(PelmorOrvia::PARAM_TYPE, abrParameterValue::OfText("C3D4"));
        elements.AddBlockParameter(PelmorOrvia::PARAM_ELSET, abrParameterValue::OfText("ALL"));
        for (int id = 1; id <= count; ++id) {
            const int line[] = {id, id + 1, id + 2, id + 3};
            element.SetId(id);
            element.AddNodes(4, line);
            elements.AddElement(element);
            // One element object is reused for the whole block. It must be emptied here so that
            // the next AddNodes starts without the previous nodes.
            element.ClearNodes();
        }
        elements.EndElementBlock();
        // Overwritten in each iteration, so the counter reports the last pass and not a sum. It is
        // taken before the list is destroyed.
        allocations = AllocationCount() - before;
        benchmark::DoNotOptimize(elements.BlockAt(0).ElementCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The cast comes before the division; in integers, fewer allocations than elements would show
    // as 0. For example, 50 allocations for 100000 elements give 0.0005.
    state.counters["allocs_per_element"] = static_cast<double>(allocations) / count;
}
BENCHMARK(BM_StoreElementBlock)
    ->ArgName("elements")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same ids and nodes pushed into two bare vectors.
void BM_StoreElementBlockBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        // Nothing is reserved, so the count includes each reallocation as the two vectors grow.
        std::vector<int> ids;
        std::vector<int> nodes;
        for (int id = 1; id <= count; ++id) {
            ids.push_back(id);
            nodes.insert(nodes.end(), {id, id + 1, id + 2, id + 3});
        }
        allocations = AllocationCount() - before;
        benchmark::DoNotOptimize(nodes.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["allocs_per_element"] = static_cast<double>(allocations) / count;
}
BENCHMARK(BM_StoreElementBlockBaseline)
    ->ArgName("elements")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace element_list_bench
}  // namespace
