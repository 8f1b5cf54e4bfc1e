/*
 * Answers the host's lifecycle calls: a version handshake that accepts equal numbers only, and
 * three entries that do no work and return 0.
 */
#include "main/ModuleEntries.h"

#include "main/EntryGuard.h"

namespace {

// What a lifecycle entry answers if its body ever failed.
constexpr int kEntryFailed = -1;

}  // namespace

extern "C" {

int ModuleVersion(int hostVersion, int* moduleVersion, int* accepted) {
    // A failed body returns 0 rather than kEntryFailed, because 0 already means "not accepted" to
    // the host.
    return GuardEntry(0, [&] {
        const int ok = hostVersion == kModuleInterfaceVersion ? 1 : 0;
        // Either pointer may be null; only its own store is then skipped.
        if (moduleVersion != nullptr) {
            *moduleVersion = kModuleInterfaceVersion;
        }
        if (accepted != nullptr) {
            *accepted = ok;
        }
        return ok;
    });
}

int Initialize() {
    return GuardEntry(kEntryFailed, [] { return 0; });
}

int Shutdown() {
    return GuardEntry(kEntryFailed, [] { return 0; });
}

int DialogClose(Tarvik::Caeapi::IMaster*, int, Tarvik::Caeapi::IPropertyTable*, int) {
    return GuardEntry(kEntryFailed, [] { return 0; });
}
}
