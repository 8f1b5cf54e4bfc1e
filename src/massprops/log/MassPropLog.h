#pragma once

#include <cstdarg>
#include <cstddef>

namespace Pelmor {
class Logger;
}  // namespace Pelmor

namespace PelmorOrvia {

// The mass-property log: one process-wide logger named "MassPropLogger" (threshold 0, default
// level 20), made on first use and kept while the module is loaded. It has no destinations of its
// own; only its children write (see MassPropMessages::AttachMassPropListWindow), so without a
// child every line is dropped.
Pelmor::Logger& MassPropLogger();

// The size of the mass-property formatting buffers; a longer expansion is cut to size - 1
// characters, never overrun.
constexpr std::size_t kMassPropBufferSize = 2048;

// Formats into a buffer of kMassPropBufferSize (cutting what does not fit), always terminated.
void FormatMassPropText(char (&buffer)[kMassPropBufferSize], const char* format, va_list args);

// Logs one line on MassPropLogger at its default level: the time of day "hh:mm:ss", one blank
// and the formatted text. Answers the logger's result.
int MassPropLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace PelmorOrvia
