#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LbcElementSets.h"

namespace {
namespace lbc_element_sets_bench {

// One face pressure over count solid faces: faces 1 to 6 in turn, and either three values or a
// distinct value per face.
struct FaceLoad {
    std::vector<int> ids;
    std::vector<int> faces;
    std::vector<double> values;
};

FaceLoad MakeLoad(int count, bool distinct) {
    FaceLoad load;
    for (int i = 0; i < count; ++i) {
        load.ids.push_back(i + 1);
        load.faces.push_back(i % 6 + 1);
        load.values.push_back(distinct ? 1.0 + i * 1e-3 : 1.0 + (i % 3));
    }
    return load;
}

// Grouping and writing into /dev/null; range(1) 0: three values, 1: every value distinct.
void BM_WriteLbcElementSets(benchmark::State& state) {
    const FaceLoad load = MakeLoad(static_cast<int>(state.range(0)), state.range(1) != 0);
    PelmorOrvia::wabDeck deck(nullptr, "/dev/null", 0, 0, kNoSections);
    for (auto _ : state) {
        PelmorOrvia::writeLbcElementSets("Press", load.ids, load.faces, load.values, deck);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteLbcElementSets)
    ->ArgNames({"faces", "distinct"})
    ->Args({20000, 0})
    ->Args({200000, 0})
    ->Args({20000, 1})
    ->Args({200000, 1})
    ->Unit(benchmark::kMillisecond);

// Baseline: as many lines of one id each written with std::to_chars, as the load has faces.
void BM_ToCharsLinesBaseline(benchmark::State& state) {
    const FaceLoad load = MakeLoad(static_cast<int>(state.range(0)), state.range(1) != 0);
    FILE* out = std::fopen("/dev/null", "w");
    char line[32];
    for (auto _ : state) {
        for (int id : load.ids) {
            char* end = std::to_chars(line, line + sizeof line - 1, id).ptr;
            *end++ = '\n';
            std::fwrite(line, 1, static_cast<std::size_t>(end - line), out);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ToCharsLinesBaseline)
    ->ArgNames({"faces", "distinct"})
    ->Args({20000, 0})
    ->Args({200000, 0})
    ->Args({20000, 1})
    ->Args({200000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace lbc_element_sets_bench
}  // namespace
