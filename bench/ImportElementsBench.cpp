#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BenchImportHost.h"
#include "import/AbaqusImporter.h"
#include "pelmor_api/base/ImportOffsets.h"

namespace {
namespace import_elements_bench {

// A deck of count C3D8 bricks in a row along x (4 (count + 1) nodes), one *SOLID SECTION, one
// material and one static step that fixes one end and loads the other, written once per size.
std::string DeckOf(int count) {
    const std::string path = "/tmp/orvia_import_elements_" + std::to_string(count) + ".inp";
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fprintf(file, "*HEADING\nbench\n*NODE\n");
    for (int x = 0; x <= count; ++x) {
        const int n = 1 + 4 * x;
        std::fprintf(file, "%d, %d., 0., 0.\n%d, %d., 1., 0.\n%d, %d., 1., 1.\n%d, %d., 0., 1.\n",
                     n, x, n + 1, x, n + 2, x, n + 3, x);
    }
    std::fprintf(file, "*ELEMENT, TYPE=C3D8, ELSET=ROW\n");
    for (int i = 1; i <= count; ++i) {
        const int a = 1 + 4 * (i - 1);
        const int b = a + 4;
        std::fprintf(file, "%d, %d, %d, %d, %d, %d, %d, %d, %d\n", i, a, b, b + 1, a + 1, a + 3,
                     b + 3, b + 2, a + 2);
    }
    std::fprintf(file,
                 "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                 "*SOLID SECTION, ELSET=ROW, MATERIAL=STEEL\n*NSET, NSET=ROOT\n1, 2, 3, 4\n");
    std::fprintf(file,
                 "*STEP\n*STATIC\n0.1, 1.0\n*BOUNDARY\nROOT, ENCASTRE\n*CLOAD\n%d, 2, -10.\n"
                 "*NODE FILE\nU\n*EL FILE\nS\n*END STEP\n",
                 4 * count + 1);
    std::fclose(file);
    return path;
}

// One in-memory host and model per iteration.
using Host = BenchImportHost;

// Parse, upload and send into the in-memory host.
void BM_ImportElements(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string deck = DeckOf(count);
    for (auto _ : state) {
        Host host;
        PelmorOrvia::AbaqusImporter importer(deck.c_str(), &host.model);
        benchmark::DoNotOptimize(importer.ParseAndConvert());
        benchmark::DoNotOptimize(importer.Upload(false, false, false));
        benchmark::DoNotOptimize(importer.SendToORVIA(PelmorOrvia::ImportOffsets(), nullptr));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ImportElements)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

// Baseline: the parse of the same deck alone.
void BM_ImportElementsParseOnly(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string deck = DeckOf(count);
    for (auto _ : state) {
        Host host;
        PelmorOrvia::AbaqusImporter importer(deck.c_str(), &host.model);
        benchmark::DoNotOptimize(importer.ParseAndConvert());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ImportElementsParseOnly)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace import_elements_bench
}  // namespace
