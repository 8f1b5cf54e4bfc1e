#include "pelmor_api/logging/TraceLine.h"

#include "pelmor_api/base/Platform.h"
#include "pelmor_api/logging/Logger.h"

namespace PelmorOrvia {

void TraceLine(Pelmor::Logger* logger, const char* text) {
    if (logger == nullptr) {
        return;
    }
    try {
        logger->Log(0, CurrentTimeString());
        logger->Log(0, text);
    } catch (...) {
        // A trace line that cannot be written is not worth ending the program for.
    }
}

}  // namespace PelmorOrvia
