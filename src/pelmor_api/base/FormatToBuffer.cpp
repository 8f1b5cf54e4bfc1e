#include "pelmor_api/base/FormatToBuffer.h"

#include <cstdarg>
#include <cstdio>

namespace Pelmor {

int FormatToBuffer(char* buffer, std::size_t size, const char* format, ...) {
    if (buffer == nullptr || size == 0) {
        return -1;
    }
    va_list args;
    va_start(args, format);
    const int count = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    buffer[size - 1] = '\0';
    if (count < 0) {
        buffer[0] = '\0';
        return count;
    }
    const auto written = static_cast<std::size_t>(count);
    if (written < size) {
        return count;
    }
    // The text filled the buffer: it ends one character early, as the terminator needs the place.
    return written == size ? count - 1 : -1;
}

}  // namespace Pelmor
