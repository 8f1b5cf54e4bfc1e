#include "import/ProcessImportListing.h"

#include "reader/listing/ImportListing.h"

namespace PelmorOrvia {
namespace {

ImportListing& Instance() {
    static ImportListing listing;
    static const bool console = (listing.SetConsole(), true);
    (void)console;
    return listing;
}

}  // namespace

ImportListing& ProcessImportListing() {
    return Instance();
}

void ResetProcessImportListing() {
    Instance().SetConsole();
}

std::string ImportListingName(const std::string& inputFileName) {
    const std::size_t slash = inputFileName.find_last_of("/\\");
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = inputFileName.find_last_of('.');
    if (dot != std::string::npos && dot > start) {
        return inputFileName.substr(0, dot) + ".lis";
    }
    return inputFileName + ".lis";
}

}  // namespace PelmorOrvia
