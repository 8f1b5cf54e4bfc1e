// Built only into the test copy of the module's shared library: one extra entry that throws.
#include "pelmor_api/errors/UnknownProperty.h"

extern "C" ORVIA_EXPORT void OrviaProbeThrowUnknownProperty(const char* name) {
    throw PelmorOrvia::UnknownProperty(name);
}
