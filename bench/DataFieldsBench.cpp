#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "reader/fields/DataFields.h"
#include "reader/fields/FieldNumbers.h"

namespace {
namespace data_fields_bench {

// count *NODE data lines in the comma form the scanner hands over ("id,x,y,z", blanks gone),
// each a NUL-terminated text in one buffer. Built once per size and kept for the process.
struct NodeLines {
    std::string text;
    std::vector<const char*> lines;
};

const NodeLines& Lines(int count) {
    static std::map<int, NodeLines> sizes;
    NodeLines& made = sizes[count];
    if (!made.lines.empty()) {
        return made;
    }
    std::vector<std::size_t> starts;
    char line[128];
    for (int id = 1; id <= count; ++id) {
        const int length = std::snprintf(line, sizeof line, "%d,%.6f,%.4e,%.3f", id, id * 0.125,
                                         -id * 3.5e-3, 1000.0 - id * 0.001);
        starts.push_back(made.text.size());
        made.text.append(line, static_cast<std::size_t>(length));
        made.text.push_back('\0');
    }
    for (std::size_t start : starts) {
        made.lines.push_back(made.text.data() + start);
    }
    return made;
}

// The reader's road for a node line: split into at most 7 fields, the id with "%d", the three
// coordinates with the D rule.
void BM_SplitAndReadNodeLines(benchmark::State& state) {
    const NodeLines& nodes = Lines(static_cast<int>(state.range(0)));
    PelmorOrvia::DataFields fields;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        double sum = 0.0;
        for (const char* line : nodes.lines) {
            PelmorOrvia::SplitCommaFields(line, ',', 7, fields);
            int id = 0;
            double xyz[3] = {0.0, 0.0, 0.0};
            PelmorOrvia::ReadInt(fields[0], id);
            for (std::size_t k = 0; k < 3; ++k) {
                PelmorOrvia::ReadFortranReal(fields[k + 1], xyz[k]);
            }
            sum += id + xyz[0] + xyz[1] + xyz[2];
        }
        allocations = AllocationCount() - before;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["allocs_per_line"] =
        static_cast<double>(allocations) / static_cast<double>(state.range(0));
}
BENCHMARK(BM_SplitAndReadNodeLines)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same numbers read by bare from_chars calls stepping over the commas.
void BM_NodeLinesFromCharsBaseline(benchmark::State& state) {
    const NodeLines& nodes = Lines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        double sum = 0.0;
        for (const char* line : nodes.lines) {
            const char* end = line + std::char_traits<char>::length(line);
            int id = 0;
            double xyz[3] = {0.0, 0.0, 0.0};
            const char* p = std::from_chars(line, end, id).ptr + 1;
            for (double& value : xyz) {
                p = std::from_chars(p, end, value).ptr + 1;
            }
            sum += id + xyz[0] + xyz[1] + xyz[2];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NodeLinesFromCharsBaseline)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace data_fields_bench
}  // namespace
