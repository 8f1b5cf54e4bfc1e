#include "main/ModuleEntries.h"

extern "C" {

int ModuleVersion(int hostVersion, int* moduleVersion, int* accepted) {
    const int ok = hostVersion == kModuleInterfaceVersion ? 1 : 0;
    if (moduleVersion != nullptr) {
        *moduleVersion = kModuleInterfaceVersion;
    }
    if (accepted != nullptr) {
        *accepted = ok;
    }
    return ok;
}

int Initialize() {
    return 0;
}

int Shutdown() {
    return 0;
}

int DialogClose(Tarvik::Caeapi::IMaster*, int, Tarvik::Caeapi::IPropertyTable*, int) {
    return 0;
}
}
