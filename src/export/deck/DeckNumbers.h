#pragma once

#include <algorithm>
#include <charconv>

namespace PelmorOrvia {

// The room one FormatInt10 needs: ten columns, or eleven for the widest negative number.
constexpr int kInt10Room = 11;

// "%10d" of the value at out (kInt10Room bytes of room): right-aligned in ten columns, more when
// the number needs them; answers the end of the text. The same form as wabDeck::writeInt, for a
// writer that puts a data line together before handing it over whole (wabDeck::writeBytes).
inline char* FormatInt10(char* out, int value) {
    char digits[kInt10Room];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    const auto length = result.ptr - digits;
    if (length < 10) {
        out = std::fill_n(out, 10 - length, ' ');
    }
    return std::copy(digits, result.ptr, out);
}

}  // namespace PelmorOrvia
