// A separate shared object that catches the module's exceptions by type.
#include <cstdio>
#include <string>

#include "pelmor_api/errors/UnknownProperty.h"

// Defined in the module's test library, so the throw and the catch sit in different shared
// objects.
extern "C" void OrviaProbeThrowUnknownProperty(const char* name);

// Returns 1 for an exception caught through its base type, 2 for another, 0 for none. Only 1
// writes text: title, message and argument, cut to size.
extern "C" __attribute__((visibility("default"))) int OrviaCatchFromModule(const char* name,
                                                                           char* text, int size) {
    try {
        OrviaProbeThrowUnknownProperty(name);
    } catch (const PelmorOrvia::Exception& error) {
        const std::string argument = error.ArgAsString();
        std::snprintf(text, static_cast<std::size_t>(size), "%s|%s|%s", error.title(), error.what(),
                      argument.c_str());
        return 1;
    } catch (...) {
        return 2;
    }
    return 0;
}
