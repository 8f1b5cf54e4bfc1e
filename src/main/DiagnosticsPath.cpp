/*
 * Derives the diagnostics path from the deck path and keeps the last path set in one process-wide
 * string, empty until the first set.
 */
#include "main/DiagnosticsPath.h"

#include "pelmor_api/base/DerivedFile.h"
#include "pelmor_api/base/ModuleFiles.h"

namespace {

std::string& Last() {
    static std::string path;
    return path;
}

}  // namespace

std::string DiagnosticsPathFor(const std::string& deckPath) {
    return PelmorOrvia::DerivedFilePath(deckPath, PelmorOrvia::kDiagnosticsExtension);
}

const std::string& LastDiagnosticsPath() {
    return Last();
}

void SetLastDiagnosticsPath(const std::string& path) {
    Last() = path;
}
