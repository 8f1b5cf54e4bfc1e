/*
 * Times the scanner alone on the brick deck, with a raw fread pass over the same file as the lower
 * bound to read it against. Both open the file anew in each pass and report bytes per second of
 * its size.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BrickDeck.h"
#include "reader/scanner/DeckScanner.h"

namespace {
namespace deck_scanner_bench {

// The scanner over the whole deck, token by token, into a sink that does nothing.
void BM_ScanDeck(benchmark::State& state) {
    const BrickDeck& deck = Deck(static_cast<int>(state.range(0)));
    PelmorOrvia::DeckScanner scanner;
    for (auto _ : state) {
        std::ifstream in(deck.Path(), std::ios::binary);
        // The scanner is reused and only pointed at the new stream, which must stay open until the
        // end token arrives.
        scanner.Restart(in);
        int tokens = 0;
        while (scanner.NextDeckToken() != PelmorOrvia::DECK_END_OF_INPUT) {
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
        benchmark::DoNotOptimize(scanner.CurrentValue());
    }
    state.SetBytesProcessed(state.iterations() * deck.Bytes());
}
BENCHMARK(BM_ScanDeck)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

// The baseline: the same file read with fread, its line ends counted with memchr.
void BM_FreadCountLines(benchmark::State& state) {
    const BrickDeck& deck = Deck(static_cast<int>(state.range(0)));
    std::vector<char> chunk(1 << 16);
    for (auto _ : state) {
        std::FILE* in = std::fopen(deck.Path().c_str(), "rb");
        std::size_t lines = 0;
        // Only newline bytes are counted, so a line split between two chunks does no harm. The
        // search length shrinks as p advances; after a newline in the chunk's last byte it is 0,
        // and memchr returns null.
        for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), in)) > 0;) {
            for (const char* p = chunk.data();
                 (p = static_cast<const char*>(std::memchr(p, '\n', chunk.data() + n - p))) !=
                 nullptr;
                 ++p) {
                ++lines;
            }
        }
        std::fclose(in);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * deck.Bytes());
}
BENCHMARK(BM_FreadCountLines)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace deck_scanner_bench
}  // namespace
