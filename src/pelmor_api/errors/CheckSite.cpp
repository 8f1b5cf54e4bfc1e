/*
 * Keeps one process-wide reporter for failed checks and shortens source paths for display.
 */
#include "pelmor_api/errors/CheckSite.h"

#include <atomic>
#include <cstring>
#include <initializer_list>

namespace Pelmor {

namespace {

// A function-local static, so a check that fails during another file's static initialisation still
// finds it constructed.
std::atomic<CheckReporter>& Reporter() {
    static std::atomic<CheckReporter> reporter{nullptr};
    return reporter;
}

}  // namespace

CheckReporter SetCheckReporter(CheckReporter reporter) {
    return Reporter().exchange(reporter);
}

void ReportFailedCheck(const CheckSite& site, const char* what) noexcept {
    // Per thread, so a nested failure is dropped only on the thread that is already reporting.
    thread_local bool reporting = false;
    // Loaded once, so a concurrent SetCheckReporter cannot change the pointer between the null
    // test and the call.
    const CheckReporter reporter = Reporter().load();
    if (reporter == nullptr || reporting) {
        return;
    }
    reporting = true;
    try {
        reporter(site, what != nullptr ? what : "");
    } catch (...) {
        // A failed report must not replace the failure being reported.
    }
    reporting = false;
}

const char* ShortSourcePath(const char* file) {
    if (file == nullptr) {
        return "";
    }
    const char* start = file;
    for (const char* folder : {"/src/", "/tests/"}) {
        for (const char* at = std::strstr(file, folder); at != nullptr;
             at = std::strstr(at + 1, folder)) {
            // Keeps the match furthest right over both folder names, without its leading slash:
            // "/w/tests/src/a.cpp" gives "src/a.cpp", since the later "/tests/" pass finds only an
            // earlier position.
            start = at + 1 > start ? at + 1 : start;
        }
    }
    return start;
}

}  // namespace Pelmor
