/*
 * Times how fast the deck writer formats reals, integers and whole node lines, each beside a stdio
 * loop over the same numbers. Output goes to /dev/null, so the figures show formatting and
 * buffering rather than a disk. Values supplies the reals, made before the timed loops and shared
 * by a benchmark and its baseline.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"

namespace {
namespace deck_writer_bench {

// count reals of every magnitude and sign, made once per size and kept for the process.
const std::vector<double>& Values(int count) {
    static std::map<int, std::vector<double>> sizes;
    std::vector<double>& values = sizes[count];
    // An empty vector marks a size not yet made. The map never moves its entries, so references
    // returned earlier stay valid when another size is added.
    if (values.empty()) {
        values.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Even i are positive and odd i negative, and every seventh is scaled down instead of
            // up: 0 gives 1.23456789e-10, 1 gives -1123.456789 and 7 gives -7.123456789e-9.
            values.push_back((i % 2 == 0 ? 1.0 : -1.0) * (i + 0.123456789) *
                             (i % 7 == 0 ? 1e-9 : 1e3));
        }
    }
    return values;
}

// The writer's real format over the values, into /dev/null.
void BM_WriteReals(benchmark::State& state) {
    const std::vector<double>& values = Values(static_cast<int>(state.range(0)));
    // Made without a model, as the loop only formats numbers; the deck is opened once, outside the
    // timing.
    PelmorOrvia::wabDeck deck(nullptr, "/dev/null", 0, 0, kNoSections);
    for (auto _ : state) {
        for (double value : values) {
            deck.writeReal(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteReals)
    ->ArgName("values")
    ->Arg(1000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: snprintf "%10.6E" of the same values, written to /dev/null.
void BM_RealsSnprintfBaseline(benchmark::State& state) {
    const std::vector<double>& values = Values(static_cast<int>(state.range(0)));
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        char buffer[32];
        for (double value : values) {
            // Six decimals and an exponent take at least 12 characters, as in 1.234568E-10, so the
            // width of 10 never pads. The longest double needs 14, well within the buffer.
            const int length = std::snprintf(buffer, sizeof buffer, "%10.6E", value);
            std::fwrite(buffer, 1, static_cast<std::size_t>(length), out);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RealsSnprintfBaseline)
    ->ArgName("values")
    ->Arg(1000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMillisecond);

// The writer's integer format over 0..count, into /dev/null.
void BM_WriteInts(benchmark::State& state) {
    PelmorOrvia::wabDeck deck(nullptr, "/dev/null", 0, 0, kNoSections);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // Mixes signs and lengths: i = 0 gives -5000, 135 gives -5 and 136 gives 32. At
            // 10000000 values the largest is 369994963; beyond about 58 million the product would
            // overflow int.
            deck.writeInt(i * 37 - 5000);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteInts)
    ->ArgName("values")
    ->Arg(1000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: fprintf "%10d" of the same integers.
void BM_IntsFprintfBaseline(benchmark::State& state) {
    FILE* out = std::fopen("/dev/null", "w");
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // Pads to ten characters, so -5000 is written with five blanks before it.
            std::fprintf(out, "%10d", i * 37 - 5000);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IntsFprintfBaseline)
    ->ArgName("values")
    ->Arg(1000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMillisecond);

// Node-like lines as the node writer chains them: "id,x,y,z\n".
void BM_WriteNodeLines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Three reals for each line, so 100000 lines use a set of 300000 values, kept apart from the
    // sets of the real benchmarks.
    const std::vector<double>& values = Values(count * 3);
    PelmorOrvia::wabDeck deck(nullptr, "/dev/null", 0, 0, kNoSections);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // Line i takes the values 3i to 3i + 2, so i = 2 reads entries 6, 7 and 8.
            const double* xyz = &values[static_cast<std::size_t>(i) * 3];
            deck.writeInt(i + 1).writeText(",").writeReal(xyz[0]).writeText(",");
            deck.writeReal(xyz[1]).writeText(",").writeReal(xyz[2]).writeText("\n");
        }
    }
    // Counts lines, each with one integer and three reals, so the rate is not comparable with the
    // single-value benchmarks.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteNodeLines)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: one bare fprintf per line of the same numbers.
void BM_NodeLinesFprintfBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<double>& values = Values(count * 3);
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const double* xyz = &values[static_cast<std::size_t>(i) * 3];
            std::fprintf(out, "%10d,%14.6E,%14.6E,%14.6E\n", i + 1, xyz[0], xyz[1], xyz[2]);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NodeLinesFprintfBaseline)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace deck_writer_bench
}  // namespace
