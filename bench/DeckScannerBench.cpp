#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "reader/scanner/DeckScanner.h"

namespace {

// A deck of count C3D8 elements on a box of nx x ny x nz bricks with its nodes, written once
// per size into a temporary folder and removed at exit. 500,000 elements make about 66 MB.
class BrickDeck {
  public:
    explicit BrickDeck(int count) {
        const int nx = 100;
        const int ny = 100;
        const int nz = count / (nx * ny);
        dir_ = std::filesystem::temp_directory_path() /
               ("orvia_scanner_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / ("bricks_" + std::to_string(count) + ".inp")).string();
        std::FILE* out = std::fopen(path_.c_str(), "w");
        std::fprintf(out, "*HEADING\nBrick box, %d elements\n*NODE, NSET=NALL\n", count);
        const auto node = [&](int i, int j, int k) {
            return 1 + i + (nx + 1) * (j + (ny + 1) * k);
        };
        for (int k = 0; k <= nz; ++k) {
            for (int j = 0; j <= ny; ++j) {
                for (int i = 0; i <= nx; ++i) {
                    std::fprintf(out, "%8d, %15.8e, %15.8e, %15.8e\n", node(i, j, k), i * 0.1,
                                 j * 0.1, k * 0.1);
                }
            }
        }
        std::fprintf(out, "** Bricks\n*ELEMENT, TYPE=C3D8, ELSET=EALL\n");
        int id = 0;
        for (int k = 0; k < nz; ++k) {
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    std::fprintf(out, "%8d, %7d, %7d, %7d, %7d, %7d, %7d, %7d, %7d\n", ++id,
                                 node(i, j, k), node(i + 1, j, k), node(i + 1, j + 1, k),
                                 node(i, j + 1, k), node(i, j, k + 1), node(i + 1, j, k + 1),
                                 node(i + 1, j + 1, k + 1), node(i, j + 1, k + 1));
                }
            }
        }
        std::fprintf(out, "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n*END STEP\n");
        std::fclose(out);
        bytes_ = static_cast<std::int64_t>(std::filesystem::file_size(path_));
    }
    ~BrickDeck() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    const std::string& Path() const { return path_; }
    std::int64_t Bytes() const { return bytes_; }

  private:
    std::filesystem::path dir_;
    std::string path_;
    std::int64_t bytes_ = 0;
};

const BrickDeck& Deck(int count) {
    static std::map<int, BrickDeck> decks;
    auto it = decks.find(count);
    if (it == decks.end()) {
        it = decks.emplace(count, count).first;
    }
    return it->second;
}

// The scanner over the whole deck, token by token, into a sink that does nothing.
void BM_ScanDeck(benchmark::State& state) {
    const BrickDeck& deck = Deck(static_cast<int>(state.range(0)));
    PelmorOrvia::DeckScanner scanner;
    for (auto _ : state) {
        std::ifstream in(deck.Path(), std::ios::binary);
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

}  // namespace
