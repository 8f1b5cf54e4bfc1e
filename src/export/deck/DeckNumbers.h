#pragma once

#include <charconv>
#include <cstring>

namespace PelmorOrvia {

// The room one FormatInt10 needs: ten columns, or eleven for the widest negative number.
constexpr int kInt10Room = 11;

// "%10d" of the value at out (kInt10Room bytes of room): right-aligned in ten columns, more when
// the number needs them; answers the end of the text. The same form as wabDeck::writeInt, for a
// writer that puts a data line together before handing it over whole (wabDeck::writeBytes).
inline char* FormatInt10(char* out, int value) {
    if (value < -999999999) {
        // Ten digits and the sign: the one case wider than the field.
        return std::to_chars(out, out + kInt10Room, value).ptr;
    }
    // The field is blanked, then the digits are put in from its right end.
    std::memcpy(out, "          ", 10);
    char* digit = out + 10;
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--digit = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        *--digit = '-';
    }
    return out + 10;
}

}  // namespace PelmorOrvia
