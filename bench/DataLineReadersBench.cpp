/*
 * Measures how long a brick deck takes to go from its file into the parsed model, and how much
 * heap that needs, beside a minimal loop that reads the same file into flat vectors. Both
 * benchmarks get the file from Deck and report bytes per second of its size, so their rates
 * compare directly. The memory figure comes from the counting operator new and covers the model
 * parse only.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchParsedDeck.h"
#include "BrickDeck.h"
#include "reader/parser/DeckParser.h"
#include "reader/scanner/DeckScanner.h"

namespace {
namespace data_line_readers_bench {

// The brick deck (nodes and C3D8 elements) parsed into a fresh parsed deck through the keyword
// actions and the data-line readers: the whole road from the file to the stored node and
// element blocks. Counters: peak heap held during the parse against the file size.
void BM_ParseDeckIntoModel(benchmark::State& state) {
    const BrickDeck& deck = Deck(static_cast<int>(state.range(0)));
    // One scanner serves all passes, while the model is made fresh in each, so no pass adds to the
    // blocks of the one before.
    PelmorOrvia::DeckScanner scanner;
    double peakRatio = 0.0;
    for (auto _ : state) {
        // The peak is reset before the live bytes are read, so the peak starts equal to before and
        // the unsigned difference below cannot wrap.
        ResetPeakBytes();
        const std::size_t before = LiveBytes();
        auto model = std::make_unique<PelmorOrvia::BenchParsedDeck>();
        std::ifstream in(deck.Path(), std::ios::binary);
        const int result = PelmorOrvia::ParseDeck(in, scanner, model->actions);
        // A parse that is accepted but counts no elements is refused too, since its speed would
        // mean nothing.
        if (result != PelmorOrvia::kDeckAccepted || model->state.counters.elements == 0) {
            state.SkipWithError("the deck was refused");
            break;
        }
        // Read while the model still exists. A 66 MB file whose parse raises the heap by 99 MB at
        // its highest gives 1.5; the counter shows the last pass.
        peakRatio = static_cast<double>(PeakBytes() - before) / static_cast<double>(deck.Bytes());
        benchmark::DoNotOptimize(model->elements.BlockCount());
        // Freeing the model is kept out of the measured time.
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["peak/file"] = peakRatio;
    state.SetBytesProcessed(state.iterations() * deck.Bytes());
}
BENCHMARK(BM_ParseDeckIntoModel)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

// Takes a run of blanks and commas as one separator, so an empty field is passed over rather than
// read as 0. It stops at end, where from_chars finds no number and leaves the caller's 0.
const char* SkipToField(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == ',')) {
        ++p;
    }
    return p;
}

// The baseline: the same file read whole and parsed by a bare from_chars loop into flat
// vectors (node ids and coordinates, element ids and connectivity), keyword lines skipped.
void BM_BareParseDeck(benchmark::State& state) {
    const BrickDeck& deck = Deck(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::FILE* file = std::fopen(deck.Path().c_str(), "rb");
        // Allocated and filled inside the loop, because reading the file belongs to the time of
        // the other benchmark as well.
        std::string text(static_cast<std::size_t>(deck.Bytes()), '\0');
        const std::size_t read = std::fread(text.data(), 1, text.size(), file);
        std::fclose(file);
        std::vector<std::int32_t> nodeIds;
        std::vector<double> coordinates;
        std::vector<std::int32_t> elementIds;
        std::vector<std::int32_t> connectivity;
        const char* p = text.data();
        const char* const end = p + read;
        int section = 0;  // 1 nodes, 2 elements
        while (p < end) {
            const char* eol = static_cast<const char*>(std::memchr(p, '\n', end - p));
            eol = eol != nullptr ? eol : end;
            if (*p == '*') {
                // Tells the deck's keywords apart by a few letters: "*NODE," gives 1 and
                // "*ELEMENT" gives 2, while "*END STEP", "*HEADING", "*SOLID SECTION" and the "**"
                // comment give 0. The heading's text line follows a 0 and is skipped.
                section = p + 5 < end && p[1] == 'N' && p[5] != 'S'   ? 1
                          : p + 8 < end && p[1] == 'E' && p[2] == 'L' ? 2
                                                                      : 0;
            } else if (section == 1) {
                std::int32_t id = 0;
                p = std::from_chars(SkipToField(p, eol), eol, id).ptr;
                nodeIds.push_back(id);
                for (int i = 0; i < 3; ++i) {
                    double x = 0.0;
                    p = std::from_chars(SkipToField(p, eol), eol, x).ptr;
                    coordinates.push_back(x);
                }
            } else if (section == 2) {
                std::int32_t id = 0;
                p = std::from_chars(SkipToField(p, eol), eol, id).ptr;
                elementIds.push_back(id);
                for (int i = 0; i < 8; ++i) {
                    std::int32_t node = 0;
                    p = std::from_chars(SkipToField(p, eol), eol, node).ptr;
                    connectivity.push_back(node);
                }
            }
            // Goes on from the line end, not from where the last number stopped, so the rest of a
            // line is dropped. Without a final newline p passes end, and the loop stops.
            p = eol + 1;
        }
        if (elementIds.empty()) {
            state.SkipWithError("no elements read");
            break;
        }
        benchmark::DoNotOptimize(nodeIds.data());
        benchmark::DoNotOptimize(coordinates.data());
        benchmark::DoNotOptimize(connectivity.data());
    }
    state.SetBytesProcessed(state.iterations() * deck.Bytes());
}
BENCHMARK(BM_BareParseDeck)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace data_line_readers_bench
}  // namespace
