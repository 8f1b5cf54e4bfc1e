// The sample's build alone: the in-memory host's box-tet:N, made as orvia-host export makes it
// before it calls the module, and released again. bench/compare-readers.sh builds it against the
// measured tree's stand-in library (c++ -O2) so the export row can be read less its build.
//
//   build-sample N

#include <cstdio>
#include <cstdlib>

#include "memhost/samples/UnitBox.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: build-sample N\n");
        return 64;
    }
    const auto db = Memhost::Samples::BuildTetBox(std::atoi(argv[1]));
    return db != nullptr ? 0 : 1;
}
