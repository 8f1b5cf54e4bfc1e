#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace PelmorOrvia {

// Numbers read from deck fields as the solver reads them, independent of the process locale:
//   - blanks around the number are skipped, then one optional sign ('+' or '-');
//   - the Read forms take a field that holds one number and nothing else: "12" and " 7 " read,
//     "12ABC", "3a", "1.2.3" and (for an integer) "2.5" do not, and are noted as refused
//     (RefusedNumber), since reading them by their leading digits gives a number the user never
//     wrote. A field that does not begin with a number ("SETA", "") does not read and is not
//     refused: it may be a name; the call answers false and leaves the value alone;
//   - every real takes a Fortran exponent letter D or d as E ("2.1D5" is 210000, "1.d0" is 1);
//   - a real too small for a double reads as 0 with its sign.
// Reals are decimal ("-.5", "1.", "3E+2") or hexadecimal ("0x1p3") as strtod spells them (in a
// hexadecimal number a D is a digit); the decimal point is always '.', whatever locale the
// host has set.
//
// Refused numbers. A number the reader cannot hold as it is written does not read, and is
// noted as refused (RefusedNumber): an integer outside the int range ("99999999999"), a real
// too large for a double ("1e400"), and a field that is a "nan" or "inf"/"infinity" (any case,
// with a sign) and nothing more. A word that merely begins so ("INFO", "NANCY") is no number
// and not refused: it may be a name. The reader that meets a refused number refuses its line
// rather than take a substitute, so no NaN, infinity or made-up 0 enters the deck.
//
// The Scan forms read one number from the front of the text and move the text past it, for
// blank-separated lists ("%lg %lg %lg"); on failure the text stays where it was.
bool ReadInt(std::string_view text, int& value);
bool ReadReal(std::string_view text, double& value);
bool ScanInt(std::string_view& text, int& value);
bool ScanReal(std::string_view& text, double& value);

// Eight characters that are all digits ('0' to '9'), given as their bytes loaded in memory order
// into a whole number: true with the number they write. Little-endian processors only (false
// elsewhere, and the callers read digit by digit).
inline bool ReadEightDigits(std::uint64_t chunk, std::uint32_t& value) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Every byte from '0' to '9': 0x3 in its high half, and still so with 6 added.
    constexpr std::uint64_t kZeros = 0x3030303030303030u;
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0u;
    if ((chunk & kHighHalves) != kZeros ||
        ((chunk + 0x0606060606060606u) & kHighHalves) != kZeros) {
        return false;
    }
    chunk -= kZeros;
    // The first character is the lowest byte. Digits to pairs, pairs to fours, fours to eight.
    chunk = chunk * 10 + (chunk >> 8);
    chunk = (((chunk & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
             (((chunk >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
            32;
    value = static_cast<std::uint32_t>(chunk);
    return true;
#else
    (void)chunk;
    (void)value;
    return false;
#endif
}

// The usual id field in one pass: blanks (spaces, tabs) around an optional sign and one to nine
// digits. False for any other field, noting nothing: such a field is read the long way (ReadInt,
// ReadIntField), which reads every field this one reads, and alike.
inline bool ReadPlainInt(std::string_view field, int& value) {
    const char* p = field.data();
    const char* const end = p + field.size();
    while (p != end && (*p == ' ' || *p == '\t')) {
        ++p;
    }
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) {
        ++p;
    }
    const char* const digits = p;
    const char* const most = end - p > 9 ? p + 9 : end;
    int magnitude = 0;
    for (; p != most; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) {
            break;
        }
        magnitude = magnitude * 10 + static_cast<int>(digit);
    }
    if (p == digits || (p != end && *p >= '0' && *p <= '9')) {
        return false;
    }
    while (p != end && (*p == ' ' || *p == '\t')) {
        ++p;
    }
    if (p != end) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// "%i": like ReadInt, with the base taken from the digits: "0x" or "0X" before a hexadecimal
// digit reads hexadecimal ("0x10" is 16), another leading "0" octal ("010" is 8), anything
// else decimal; the digits fill the field ("08" and "12AB" are refused).
bool ReadIntAnyBase(std::string_view text, int& value);

// A real with a Fortran exponent letter: every D or d counts as E ("1.5D-3" reads as 0.0015,
// "2.0d3" as 2000). A field holding two or more of them does not read at all ("1D2D3"). A
// hexadecimal number reads as ReadReal reads it, its D a digit ("0x1d" is 29).
bool ReadFortranReal(std::string_view text, double& value);

// A field that must hold a number, and nothing else: true with the value when it holds one
// real (a Fortran D exponent allowed), blanks around it aside. A blank field answers false and
// is not refused (the reader's substitute stays); any other text ("x", "1.2.3", "12ABC")
// answers false and is noted as refused, so that its line is refused, never read as 0 or as
// the number it begins with.
bool ReadRealField(std::string_view text, double& value);
// The same for a field that must hold an integer (a degree of freedom, a count): a blank field
// answers false unrefused, any other text that is not one whole integer ("x", "3a", "2.5") is
// refused.
bool ReadIntField(std::string_view text, int& value);

// A field that holds a node or element number or a set name, told apart as the solver tells
// them: a number when the field is one whole integer (blanks around it and one sign allowed),
// a set name otherwise, whatever it begins with ("1BASE", "9TOP", "1E3", "1.5", "7x" and "NAN"
// are names). True with the id for a number; false for a name, noting nothing. A field of
// digits alone too large for an int ("99999999999") is meant as a number the reader cannot
// hold: false, noted as refused.
bool ReadTargetId(std::string_view text, int& value);

// The refused numbers since the last Clear, as noted by the reads above (on this thread).
namespace RefusedNumber {
void Clear();
bool Any();
// The first refused number's text, as it stood in its field.
const std::string& First();
// Notes a text as refused by a reader's own rule (a number outside the range its field takes).
void Note(std::string_view text);
}  // namespace RefusedNumber

// Whether a number computed from deck fields (a generated node or element id) fits an int.
inline bool FitsId(std::int64_t id) {
    return id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max();
}

}  // namespace PelmorOrvia
