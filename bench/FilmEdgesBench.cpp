#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchImportHost.h"
#include "import/AbaqusImporter.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace {
namespace film_edges_bench {

// A strip of count DS4 shells along x (2 (count + 1) nodes) in a model over the in-memory host,
// and a *CFILM block naming every node of the strip, made once per size.
struct Strip : BenchImportHost {
    explicit Strip(int count) {
        PelmorOrvia::ElemManager& elements = model.GetElemManager();
        for (int e = 1; e <= count; ++e) {
            const int a = 2 * e - 1;
            const std::array<int, 4> nodes = {a, a + 2, a + 3, a + 1};
            elements.AddElement("", "DS4", "ThinShell", e, {nodes.begin(), nodes.end()},
                                PelmorOrvia::Attributes(), PelmorOrvia::Attributes(),
                                PelmorOrvia::Attributes(),
                                PelmorOrvia::ElemManager::kMatchNodeCount |
                                    PelmorOrvia::ElemManager::kMatchAttributes |
                                    PelmorOrvia::ElemManager::kMatchElementType);
            shells.push_back(nodes);
        }
        elements.Sort();
        for (int id = 1; id <= 2 * (count + 1); ++id) {
            filmNodes.push_back(id);
        }
    }

    PelmorOrvia::AbaqusImporter importer{"/tmp/orvia_film_edges.inp", &model};
    std::vector<std::array<int, 4>> shells;
    std::vector<int> filmNodes;
};

Strip& StripOf(int count) {
    static std::map<int, std::unique_ptr<Strip>> sizes;
    std::unique_ptr<Strip>& strip = sizes[count];
    if (strip == nullptr) {
        strip = std::make_unique<Strip>(count);
    }
    return *strip;
}

// The element edges that the block's nodes outline, one to an element.
void BM_FilmEdgesFromNodes(benchmark::State& state) {
    Strip& strip = StripOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<int> elements;
        std::vector<int> edges;
        strip.importer.EdgesFromNodes(elements, edges, strip.filmNodes);
        benchmark::DoNotOptimize(elements.data());
        benchmark::DoNotOptimize(edges.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FilmEdgesFromNodes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Baseline: a bare loop over the same node lists, the first edge of each element whose two
// corners are listed.
void BM_FilmEdgesFromNodesBaseline(benchmark::State& state) {
    Strip& strip = StripOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::unordered_set<int> listed(strip.filmNodes.begin(), strip.filmNodes.end());
        std::vector<int> elements;
        std::vector<int> edges;
        for (std::size_t e = 0; e < strip.shells.size(); ++e) {
            const std::array<int, 4>& nodes = strip.shells[e];
            for (int k = 0; k < 4; ++k) {
                if (listed.count(nodes[k]) != 0 && listed.count(nodes[(k + 1) % 4]) != 0) {
                    elements.push_back(static_cast<int>(e) + 1);
                    edges.push_back(k + 1);
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(elements.data());
        benchmark::DoNotOptimize(edges.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FilmEdgesFromNodesBaseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace film_edges_bench
}  // namespace
