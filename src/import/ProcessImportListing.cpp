/*
 * Holds the one import listing of the process, made on first use and set to the console before a
 * caller gets it.
 */
#include "import/ProcessImportListing.h"

#include "pelmor_api/base/DerivedFile.h"
#include "pelmor_api/base/ModuleFiles.h"
#include "reader/listing/ImportListing.h"

namespace PelmorOrvia {
namespace {

ImportListing& Instance() {
    static ImportListing listing;
    // A static initialiser runs once, so later calls do not switch a listing back to the console.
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
    return DerivedFilePath(inputFileName, kListingExtension);
}

}  // namespace PelmorOrvia
