#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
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
    // The field is blanked, then the digits are put in from its right end, two at a time.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    std::memcpy(out, "          ", 10);
    char* digit = out + 10;
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    while (magnitude >= 100) {
        const unsigned pair = magnitude % 100;
        magnitude /= 100;
        digit -= 2;
        std::memcpy(digit, kPairs + 2 * pair, 2);
    }
    if (magnitude >= 10) {
        digit -= 2;
        std::memcpy(digit, kPairs + 2 * magnitude, 2);
    } else {
        *--digit = static_cast<char>('0' + magnitude);
    }
    if (value < 0) {
        *--digit = '-';
    }
    return out + 10;
}

// The widest real field the solvers read, and the room one FormatReal needs.
constexpr int kRealField = 20;
constexpr int kRealRoom = 32;

// A finite real at out (kRealRoom bytes of room), as wabDeck::writeReal writes it: a blank when
// the value is not negative (its sign otherwise), then the shortest text that reads back as the
// same double ("0.1", "1234.567890123", "1.5E-07"); a whole number below 1e15 as its digits and
// a point ("2.", "-210000."). When the shortest text, with its sign, is wider than kRealField
// characters it gives 13 significant digits instead ("-1.234567890123E+300" is the widest); the
// leading blank is no part of the field (the solvers read a field without its blanks). The
// exponent letter is 'E'. Answers the end of the text. Locale-independent (std::to_chars).
inline char* FormatReal(char* out, double value) {
    char* const end = out + kRealRoom;
    char* digits = out;
    if (!std::signbit(value)) {
        *digits++ = ' ';
    }
    char* last = nullptr;
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        if (value == 0.0) {
            // -0.0 keeps its sign: "-0."
            if (std::signbit(value)) {
                *digits++ = '-';
            }
            *digits++ = '0';
            last = digits;
        } else {
            last = std::to_chars(digits, end, static_cast<std::int64_t>(value)).ptr;
        }
        *last++ = '.';
        return last;
    }
    last = std::to_chars(digits, end, value).ptr;
    if (last - digits > kRealField) {
        last = std::to_chars(digits, end, value, std::chars_format::scientific, 12).ptr;
    }
    for (char* c = digits; c != last; ++c) {
        if (*c == 'e') {
            *c = 'E';
            break;
        }
    }
    return last;
}

}  // namespace PelmorOrvia
