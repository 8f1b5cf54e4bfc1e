// The module's Export timed inside one process: the stand-in's box sample is built first, then the
// module's Export entry is called on it and only that call is timed (process CPU time), so neither
// the process start, the library load nor the sample's build count as the export's work.
//
//   timed-export MODULE box-tet|box-hex N OUT     prints "work cpu <seconds>"
//
// Built with the benchmarks (bench/CMakeLists.txt), against the tree's stand-in library;
// bench/compare-readers.sh runs it from a release build.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/UnitBox.h"

namespace {

using ModuleVersionFn = int (*)(int, int*, int*);
using ExportFn = int (*)(Tarvik::Caeapi::IMaster*, int, const char*);
constexpr int kHostVersion = 80003;
constexpr int kExportWritten = -1;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 ||
        (std::strcmp(argv[2], "box-tet") != 0 && std::strcmp(argv[2], "box-hex") != 0)) {
        std::fprintf(stderr, "usage: timed-export MODULE box-tet|box-hex N OUT\n");
        return 64;
    }
    void* module = dlopen(argv[1], RTLD_NOW);
    if (module == nullptr) {
        std::fprintf(stderr, "timed-export: %s\n", dlerror());
        return 1;
    }
    auto moduleVersion = reinterpret_cast<ModuleVersionFn>(dlsym(module, "ModuleVersion"));
    auto exportDeck = reinterpret_cast<ExportFn>(dlsym(module, "Export"));
    int version = 0;
    int accepted = 0;
    if (moduleVersion == nullptr || exportDeck == nullptr ||
        (moduleVersion(kHostVersion, &version, &accepted), accepted == 0)) {
        std::fprintf(stderr, "timed-export: %s is not a module this host can use\n", argv[1]);
        return 1;
    }
    const int cells = std::atoi(argv[3]);
    const std::shared_ptr<Memhost::HostDb> db = std::strcmp(argv[2], "box-tet") == 0
                                                    ? Memhost::Samples::BuildTetBox(cells)
                                                    : Memhost::Samples::BuildHexBox(cells);
    if (db == nullptr) {
        std::fprintf(stderr, "timed-export: no sample of %s cells\n", argv[3]);
        return 1;
    }
    Memhost::MemMaster master(db);
    const double start = ProcessCpuSeconds();
    const int answer = exportDeck(&master, 1, argv[4]);
    const double seconds = ProcessCpuSeconds() - start;
    if (answer != kExportWritten) {
        std::fprintf(stderr, "timed-export: Export answered %d\n", answer);
        return 1;
    }
    std::printf("work cpu %.4f\n", seconds);
    return 0;
}
