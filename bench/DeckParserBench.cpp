#include <benchmark/benchmark.h>

#include <fstream>

#include "BrickDeck.h"
#include "reader/parser/DeckParser.h"
#include "reader/parser/SilentDeckActions.h"
#include "reader/scanner/DeckScanner.h"

namespace {
namespace deck_parser_bench {

// The parser over the scanner's brick deck with actions that do nothing: what the grammar adds
// to scanning. Read beside BM_ScanDeck (DeckScannerBench.cpp), the same deck scanned alone at
// the same two sizes, and BM_FreadCountLines, the bare read.
void BM_ParseDeck(benchmark::State& state) {
    const BrickDeck& deck = Deck(static_cast<int>(state.range(0)));
    PelmorOrvia::DeckScanner scanner;
    PelmorOrvia::SilentDeckActions actions;
    for (auto _ : state) {
        std::ifstream in(deck.Path(), std::ios::binary);
        const int result = PelmorOrvia::ParseDeck(in, scanner, actions);
        if (result != PelmorOrvia::kDeckAccepted) {
            state.SkipWithError("the deck was refused");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * deck.Bytes());
}
BENCHMARK(BM_ParseDeck)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace deck_parser_bench
}  // namespace
