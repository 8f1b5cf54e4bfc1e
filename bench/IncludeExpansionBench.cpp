#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "reader/input/ExpandIncludeFiles.h"
#include "reader/listing/ImportListing.h"

namespace {
namespace include_expansion_bench {

// A deck of count *NODE lines, half in the deck and half in one include file, written once per
// size into the temporary folder.
// The decks written, removed with their include files when the program ends.
struct Decks {
    std::map<int, std::string> paths;
    ~Decks() {
        for (const auto& [count, path] : paths) {
            std::remove(path.c_str());
            std::remove((path + ".part").c_str());
        }
    }
};

const std::string& Deck(int count) {
    static Decks decks;
    std::string& path = decks.paths[count];
    if (!path.empty()) {
        return path;
    }
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = std::string(tmp != nullptr ? tmp : "/tmp") + "/";
    path = folder + "orvia_bench_deck_" + std::to_string(count) + "_" + std::to_string(::getpid()) +
           ".inp";
    const std::string part = path + ".part";
    std::FILE* deck = std::fopen(path.c_str(), "w");
    std::FILE* include = std::fopen(part.c_str(), "w");
    std::fprintf(deck, "*HEADING\nbenchmark deck\n**\n*NODE, NSET=ALL\n");
    for (int id = 1; id <= count; ++id) {
        std::fprintf(id <= count / 2 ? deck : include, "%d, %.6f, %.4e, %.3f\n", id, id * 0.125,
                     -id * 3.5e-3, 1000.0 - id * 0.001);
    }
    const std::string name = part.substr(folder.size());
    std::fprintf(deck, "*INCLUDE, INPUT=%s\n*END STEP\n", name.c_str());
    std::fclose(include);
    std::fclose(deck);
    return path;
}

// The deck expanded: checked, then read through the stream the parser reads.
void BM_ExpandIncludeFiles(benchmark::State& state) {
    const std::string& deck = Deck(static_cast<int>(state.range(0)));
    PelmorOrvia::ImportListing listing;
    std::vector<char> chunk(65536);
    for (auto _ : state) {
        PelmorOrvia::ExpandedDeck expanded = PelmorOrvia::ExpandIncludeFiles(deck, listing);
        std::istream& text = expanded.Stream();
        while (text.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) ||
               text.gcount() > 0) {
            benchmark::DoNotOptimize(chunk.data());
        }
        benchmark::DoNotOptimize(expanded.ChangedWhileRead());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExpandIncludeFiles)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same lines copied by getline and fputs into a new file, the include followed
// (what the expansion did before it kept its copy in memory).
void CopyLines(const std::string& path, std::FILE* out, const std::string& folder) {
    std::FILE* in = std::fopen(path.c_str(), "r");
    char* line = nullptr;
    std::size_t capacity = 0;
    for (ssize_t got; (got = ::getline(&line, &capacity, in)) > 0;) {
        if (got > 16 && std::string(line, 9) == "*INCLUDE,") {
            std::string name(line + 16, static_cast<std::size_t>(got - 17));
            CopyLines(folder + name, out, folder);
            continue;
        }
        std::fputs(line, out);
    }
    std::free(line);
    std::fclose(in);
}

void BM_ExpandIncludeFilesBaseline(benchmark::State& state) {
    const std::string& deck = Deck(static_cast<int>(state.range(0)));
    const std::string folder = deck.substr(0, deck.rfind('/') + 1);
    const std::string copy = deck + "_copy";
    for (auto _ : state) {
        std::FILE* out = std::fopen(copy.c_str(), "w");
        CopyLines(deck, out, folder);
        std::fclose(out);
        state.PauseTiming();
        std::remove(copy.c_str());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExpandIncludeFilesBaseline)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace include_expansion_bench
}  // namespace
