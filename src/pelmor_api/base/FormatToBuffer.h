#pragma once

#include <cstddef>

namespace Pelmor {

// printf into a caller's fixed buffer, always terminated. Returns the count written when the
// text fits, size - 1 when it exactly fills the buffer, and -1 when it had to be cut.
int FormatToBuffer(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace Pelmor
