/*
 * Formats printf-style text into a fixed buffer, puts the time in front and passes the line to one
 * shared logger created on first use.
 */
#include "massprops/log/MassPropLog.h"

#include <cstdio>
#include <string>

#include "pelmor_api/base/Platform.h"
#include "pelmor_api/logging/Logger.h"

namespace PelmorOrvia {

Pelmor::Logger& MassPropLogger() {
    static Pelmor::Logger logger("MassPropLogger");
    return logger;
}

void FormatMassPropText(char (&buffer)[kMassPropBufferSize], const char* format, va_list args) {
    // Makes a null format yield empty text, so MassPropLog then logs just the time and a blank.
    buffer[0] = '\0';
    if (format != nullptr) {
        std::vsnprintf(buffer, kMassPropBufferSize, format, args);
    }
    buffer[kMassPropBufferSize - 1] = '\0';
}

int MassPropLog(const char* format, ...) {
    char buffer[kMassPropBufferSize];
    va_list args;
    va_start(args, format);
    // The formatting call uses up args, so nothing but va_end may follow; a second pass would need
    // a va_copy made beforehand.
    FormatMassPropText(buffer, format, args);
    va_end(args);
    const std::string line = CurrentTimeString() + " " + buffer;
    return MassPropLogger().Log(line);
}

}  // namespace PelmorOrvia
