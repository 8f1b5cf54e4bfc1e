/*
 * Generates brick decks as files on disk and hands them out by element count. The first call of
 * Deck for a count writes the whole file, and later calls return the same object, so the
 * benchmarks share one file per size. The static map destroys the decks at exit, which removes the
 * folder.
 */
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

// A deck of count C3D8 elements on a box of nx x ny x nz bricks with its nodes, written once
// per size into a temporary folder and removed at exit. 500,000 elements make about 66 MB.
class BrickDeck {
  public:
    explicit BrickDeck(int count) {
        const int nx = 100;
        const int ny = 100;
        // Layers of 100 x 100 bricks: 50000 gives 5 layers, 500000 gives 50. The division
        // truncates, so count must be a multiple of 10000 for the deck to hold exactly count
        // elements.
        const int nz = count / (nx * ny);
        dir_ = std::filesystem::temp_directory_path() /
               ("orvia_deck_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / ("bricks_" + std::to_string(count) + ".inp")).string();
        std::FILE* out = std::fopen(path_.c_str(), "w");
        std::fprintf(out, "*HEADING\nBrick box, %d elements\n*NODE, NSET=NALL\n", count);
        // Ids start at 1 and run along i, then j, then k: node(1,0,0) is 2, node(0,1,0) is 102 and
        // node(0,0,1) is 10202.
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
                    // The k face goes round its four corners, then the k + 1 face in the same
                    // order; brick 1 is 1, 2, 103, 102, 10202, 10203, 10304, 10303.
                    std::fprintf(out, "%8d, %7d, %7d, %7d, %7d, %7d, %7d, %7d, %7d\n", ++id,
                                 node(i, j, k), node(i + 1, j, k), node(i + 1, j + 1, k),
                                 node(i, j + 1, k), node(i, j, k + 1), node(i + 1, j, k + 1),
                                 node(i + 1, j + 1, k + 1), node(i, j + 1, k + 1));
                }
            }
        }
        std::fprintf(out, "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n*END STEP\n");
        std::fclose(out);
        // Taken after fclose, which flushes the last buffered lines.
        bytes_ = static_cast<std::int64_t>(std::filesystem::file_size(path_));
    }
    ~BrickDeck() {
        std::error_code ignored;
        // All decks of the process share this folder, so the first destructor removes it and the
        // others find nothing; the error code keeps remove_all from throwing in a destructor.
        std::filesystem::remove_all(dir_, ignored);
    }

    const std::string& Path() const { return path_; }
    std::int64_t Bytes() const { return bytes_; }

  private:
    std::filesystem::path dir_;
    std::string path_;
    std::int64_t bytes_ = 0;
};

inline const BrickDeck& Deck(int count) {
    static std::map<int, BrickDeck> decks;
    auto it = decks.find(count);
    if (it == decks.end()) {
        // Built in place in the map: destroying a temporary deck would delete the folder with the
        // file just written.
        it = decks.emplace(count, count).first;
    }
    return it->second;
}
