// libFuzzer target: the whole parse front of an import over one deck: include expansion, the
// scanner, the parser with the keyword actions, the input-file summary and the conversion
// passes. The deck is written to a private folder (include lines resolve beside it); the
// listing goes beside it and the parser's reports to /dev/null.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "import/AbaqusImporter.h"
#include "reader/listing/ImportListing.h"

namespace {

std::string& DeckPath() {
    static std::string path;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/orvia_fuzz_deck_XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    if (folder == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    DeckPath() = std::string(folder) + "/deck.inp";
    // The parser's syntax-error reports and traces go to the standard output.
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = DeckPath();
    std::FILE* deck = std::fopen(path.c_str(), "wb");
    if (deck == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, deck);
    std::fclose(deck);
    PelmorOrvia::AbaqusImporter importer(path.c_str(), nullptr);
    importer.ParseAndConvert();
    importer.Listing().Close();
    return 0;
}
