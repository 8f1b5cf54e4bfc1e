#include "reader/fields/FieldNumbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

namespace PelmorOrvia {
namespace {

struct RefusedNumbers {
    bool any = false;
    std::string first;
};

RefusedNumbers& Refused() {
    thread_local RefusedNumbers refused;
    return refused;
}

void NoteRefused(const char* from, const char* to) {
    RefusedNumbers& refused = Refused();
    if (!refused.any) {
        refused.any = true;
        refused.first.assign(from, static_cast<std::size_t>(to - from));
    }
}

// White space as the C conversions skip it in the "C" locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsDigitOf(char c, int base) {
    return base == 16 ? IsHexDigit(c) : c >= '0' && c < static_cast<char>('0' + base);
}

const char* SkipSpace(const char* p, const char* end) {
    while (p < end && IsSpace(*p)) {
        ++p;
    }
    return p;
}

// Reads the optional sign at p; answers the position after it.
const char* AfterSign(const char* p, const char* end, bool& negative) {
    negative = p < end && *p == '-';
    return p < end && (*p == '+' || *p == '-') ? p + 1 : p;
}

// An unsigned magnitude in the base, its sign applied and checked against the int range.
const char* ReadSignedInt(const char* p, const char* end, int base, bool negative, int& value) {
    std::uint64_t magnitude = 0;
    const auto [next, error] = std::from_chars(p, end, magnitude, base);
    const std::uint64_t limit = negative ? std::uint64_t{INT_MAX} + 1 : std::uint64_t{INT_MAX};
    if (error == std::errc::result_out_of_range || (error == std::errc() && magnitude > limit)) {
        const char* digitsEnd = p;
        while (digitsEnd < end && IsDigitOf(*digitsEnd, base)) {
            ++digitsEnd;
        }
        NoteRefused(p, digitsEnd);
        return nullptr;
    }
    if (error != std::errc()) {
        return nullptr;
    }
    value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<int>(magnitude);
    return next;
}

// The base "%i" takes from the digits at p, and where its digits begin.
int BaseOf(const char*& p, const char* end) {
    if (p < end && *p == '0') {
        if (end - p > 2 && (p[1] == 'x' || p[1] == 'X') && IsHexDigit(p[2])) {
            p += 2;
            return 16;
        }
        return 8;
    }
    return 10;
}

// A real whose exponent the double range cannot hold: one with a negative exponent came too
// close to zero and reads as zero, any other is too large and does not read.
bool Underflows(const char* from, const char* to, bool hex) {
    for (const char* p = from; p + 1 < to; ++p) {
        const bool marker = hex ? (*p == 'p' || *p == 'P') : (*p == 'e' || *p == 'E');
        if (marker) {
            return p[1] == '-';
        }
    }
    return false;
}

// The end of the hexadecimal real whose digits begin at p (after its "0x"): digits with one
// optional point, then a binary exponent only when it is whole ('p', one optional sign, digits).
// "1p+-3" ends before its 'p', so the field that holds it is no number.
const char* HexRealEnd(const char* p, const char* end) {
    bool point = false;
    while (p < end && (IsHexDigit(*p) || (*p == '.' && !point))) {
        point = point || *p == '.';
        ++p;
    }
    if (p < end && (*p == 'p' || *p == 'P')) {
        const char* exponent = p + 1;
        if (exponent < end && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        if (exponent < end && *exponent >= '0' && *exponent <= '9') {
            while (exponent < end && *exponent >= '0' && *exponent <= '9') {
                ++exponent;
            }
            return exponent;
        }
    }
    return p;
}

// A hexadecimal real ("0x1p3", "0x.8"); digits points at its "0x", after the sign. The number
// is read from its own characters only, never from what follows them.
const char* ReadHexReal(const char* digits, const char* end, bool negative, double& value) {
    end = HexRealEnd(digits + 2, end);
    double magnitude = 0.0;
    std::from_chars_result read =
        std::from_chars(digits + 2, end, magnitude, std::chars_format::hex);
    if (read.ec == std::errc::invalid_argument) {
        // "0x." and its kin: strtod takes the "0" alone.
        read = std::from_chars(digits, end, magnitude);
    } else if (read.ec == std::errc::result_out_of_range && Underflows(digits, read.ptr, true)) {
        magnitude = 0.0;
        read.ec = std::errc();
    }
    if (read.ec == std::errc::result_out_of_range) {
        NoteRefused(digits, read.ptr);
    }
    if (read.ec != std::errc()) {
        return nullptr;
    }
    value = negative ? -magnitude : magnitude;
    return read.ptr;
}

// hex, when given, tells whether the number is a hexadecimal one.
const char* ReadRealTelling(const char* p, const char* end, double& value, bool* hex) {
    // from_chars takes a '-' but not the '+' of the C conversions; a second sign reads nothing.
    if (p < end && *p == '+') {
        ++p;
        if (p < end && *p == '-') {
            return nullptr;
        }
    }
    const bool negative = p < end && *p == '-';
    const char* digits = negative ? p + 1 : p;
    const bool isHex = end - digits > 2 && digits[0] == '0' &&
                       (digits[1] == 'x' || digits[1] == 'X') &&
                       (IsHexDigit(digits[2]) || digits[2] == '.');
    if (hex != nullptr) {
        *hex = isHex;
    }
    if (isHex) {
        return ReadHexReal(digits, end, negative, value);
    }
    double number = 0.0;
    const std::from_chars_result read = std::from_chars(p, end, number);
    if (read.ec == std::errc() && !std::isfinite(number)) {
        // "nan" or "inf" standing alone is refused; "INFO" is a word, not a number.
        if (read.ptr == end || IsSpace(*read.ptr) || *read.ptr == ',') {
            NoteRefused(p, read.ptr);
        }
        return nullptr;
    }
    if (read.ec == std::errc()) {
        value = number;
        return read.ptr;
    }
    if (read.ec == std::errc::result_out_of_range && Underflows(p, read.ptr, false)) {
        value = negative ? -0.0 : 0.0;
        return read.ptr;
    }
    if (read.ec == std::errc::result_out_of_range) {
        NoteRefused(p, read.ptr);
    }
    return nullptr;
}

const char* ReadRealAt(const char* p, const char* end, double& value) {
    return ReadRealTelling(p, end, value, nullptr);
}

const char* ReadDecimalIntAt(const char* p, const char* end, int& value) {
    bool negative = false;
    p = AfterSign(p, end, negative);
    // Nine digits or fewer always fit an int: the usual id is read here, digit by digit.
    const char* digit = p;
    int magnitude = 0;
    while (digit < end && digit - p < 9 && *digit >= '0' && *digit <= '9') {
        magnitude = magnitude * 10 + (*digit - '0');
        ++digit;
    }
    if (digit > p && (digit == end || *digit < '0' || *digit > '9')) {
        value = negative ? -magnitude : magnitude;
        return digit;
    }
    return ReadSignedInt(p, end, 10, negative, value);
}

const char* ReadAnyBaseIntAt(const char* p, const char* end, int& value) {
    bool negative = false;
    p = AfterSign(p, end, negative);
    const int base = BaseOf(p, end);
    return ReadSignedInt(p, end, base, negative, value);
}

// The end of the number that begins at p (a Fortran D counts as E), nullptr when none does.
const char* ReadFortranEnd(const char* p, const char* end, double& value) {
    double number = 0.0;
    const char* read = ReadRealAt(p, end, number);
    if (read == nullptr) {
        return nullptr;
    }
    if (read < end && (*read | 0x20) == 'd') {
        std::string copy(p, end);
        copy[static_cast<std::size_t>(read - p)] = 'E';
        const char* const from = copy.data();
        const char* const to = copy.data() + copy.size();
        const char* again = ReadRealAt(from, to, number);
        if (again == nullptr) {
            return nullptr;
        }
        value = number;
        return p + (again - from);
    }
    value = number;
    return read;
}

// The number must fill the field, blanks around it aside: a field that begins with a number and
// goes on with anything else ("12ABC", "3a", "1.2.3", "2.5" for an integer) does not read and is
// noted as refused, since no reading of it is the one the user meant.
template <typename Number, typename Read>
bool ReadWhole(std::string_view text, Number& value, Read read) {
    const char* end = text.data() + text.size();
    const char* begin = SkipSpace(text.data(), end);
    Number number{};
    const char* next = read(begin, end, number);
    if (next == nullptr) {
        return false;
    }
    if (SkipSpace(next, end) != end) {
        const char* last = end;
        while (last > begin && IsSpace(last[-1])) {
            --last;
        }
        NoteRefused(begin, last);
        return false;
    }
    value = number;
    return true;
}

template <typename Number, typename Read>
bool ScanFront(std::string_view& text, Number& value, Read read) {
    const char* end = text.data() + text.size();
    const char* next = read(SkipSpace(text.data(), end), end, value);
    if (next == nullptr) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    return true;
}

}  // namespace

bool ReadInt(std::string_view text, int& value) {
    return ReadWhole(text, value, ReadDecimalIntAt);
}

bool ReadTargetId(std::string_view text, int& value) {
    if (ReadPlainInt(text, value)) {
        return true;
    }
    const char* end = text.data() + text.size();
    const char* p = SkipSpace(text.data(), end);
    while (end > p && IsSpace(end[-1])) {
        --end;
    }
    if (p != end && (*p == '+' || *p == '-')) {
        ++p;
    }
    const bool digitsOnly =
        p != end && std::all_of(p, end, [](char c) { return c >= '0' && c <= '9'; });
    return digitsOnly && ReadInt(text, value);
}

bool ReadReal(std::string_view text, double& value) {
    return ReadWhole(text, value, ReadFortranEnd);
}

bool ScanInt(std::string_view& text, int& value) {
    return ScanFront(text, value, ReadDecimalIntAt);
}

bool ScanReal(std::string_view& text, double& value) {
    return ScanFront(text, value, ReadFortranEnd);
}

bool ReadIntAnyBase(std::string_view text, int& value) {
    return ReadWhole(text, value, ReadAnyBaseIntAt);
}

namespace {

// A plain decimal ("-12.5", "0.0270270270270270", "1.5E-3") whose digits make a whole number
// below 2^53 and whose power of ten is at most 22 either way: both are doubles exactly, so the
// one rounded product or quotient is the nearest double, the value from_chars reads. False,
// reading nothing, for any other text, which from_chars reads.
bool ReadExactDecimal(const char* p, const char* end, double& value) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kMostPower = 22;
    constexpr std::uint64_t kExactBelow = std::uint64_t{1} << 53;
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    // Nineteen digits at most (leading zeros too), which cannot overflow the sum; the bound then
    // keeps the numbers a double holds.
    std::uint64_t digits = 0;
    const char* const whole = p;
    for (; p != end && static_cast<unsigned>(*p - '0') <= 9; ++p) {
        digits = digits * 10 + static_cast<unsigned>(*p - '0');
    }
    std::ptrdiff_t count = p - whole;
    int scale = 0;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        // Eight digits at a time while they are there (one more would be twenty digits).
        for (std::uint64_t chunk = 0; end - p >= 8 && count + (p - fraction) <= 11;) {
            std::memcpy(&chunk, p, 8);
            std::uint32_t eight = 0;
            if (!ReadEightDigits(chunk, eight)) {
                break;
            }
            digits = digits * 100000000u + eight;
            p += 8;
        }
        for (; p != end && static_cast<unsigned>(*p - '0') <= 9; ++p) {
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
        }
        count += p - fraction;
        scale = -static_cast<int>(p - fraction);
    }
    if (count == 0 || count > 19 || digits >= kExactBelow) {
        return false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool down = p != end && *p == '-';
        p += p != end && (*p == '-' || *p == '+') ? 1 : 0;
        int exponent = 0;
        const char* const first = p;
        for (; p != end && *p >= '0' && *p <= '9' && p - first < 4; ++p) {
            exponent = exponent * 10 + (*p - '0');
        }
        if (p == first) {
            return false;
        }
        scale += down ? -exponent : exponent;
    }
    if (p != end || scale < -kMostPower || scale > kMostPower) {
        return false;
    }
    const double number = static_cast<double>(digits);
    const double magnitude = scale < 0 ? number / kPowers[-scale] : number * kPowers[scale];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

bool ReadRealField(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    const char* begin = SkipSpace(text.data(), end);
    while (end > begin && IsSpace(end[-1])) {
        --end;
    }
    if (begin == end) {
        return false;
    }
    double number = 0.0;
    if (ReadExactDecimal(begin, end, number)) {
        value = number;
        return true;
    }
    // The usual field, a finite decimal number that fills it, is read at once; from_chars takes
    // no '+', hexadecimal digits, D exponent, infinity or number out of range, which all take
    // the long way.
    const std::from_chars_result plain = std::from_chars(begin, end, number);
    if (plain.ec == std::errc() && plain.ptr == end && std::isfinite(number)) {
        value = number;
        return true;
    }
    if (ReadFortranEnd(begin, end, number) != end) {
        NoteRefused(begin, end);
        return false;
    }
    value = number;
    return true;
}

bool ReadIntField(std::string_view text, int& value) {
    // The usual field, nine digits or fewer and nothing else, is read at once.
    if (!text.empty() && text.size() <= 9) {
        int number = 0;
        std::size_t at = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            number = number * 10 + (text[at] - '0');
            ++at;
        }
        if (at == text.size()) {
            value = number;
            return true;
        }
    }
    const char* end = text.data() + text.size();
    const char* begin = SkipSpace(text.data(), end);
    if (begin == end) {
        return false;
    }
    int number = 0;
    if (!ReadWhole(text, number, ReadDecimalIntAt)) {
        while (end > begin && IsSpace(end[-1])) {
            --end;
        }
        NoteRefused(begin, end);
        return false;
    }
    value = number;
    return true;
}

bool ReadFortranReal(std::string_view text, double& value) {
    // Usually the whole field is one decimal number, which leaves no room for a D.
    const char* end = text.data() + text.size();
    double number = 0.0;
    bool hex = false;
    if (ReadRealTelling(SkipSpace(text.data(), end), end, number, &hex) == end && !hex) {
        value = number;
        return true;
    }
    const auto isD = [](char c) { return (c | 0x20) == 'd'; };
    const auto first = std::find_if(text.begin(), text.end(), isD);
    // In a hexadecimal number a D is a digit ("0x1d" is 29, as C reads it), never an exponent.
    if (first == text.end() || hex) {
        return ReadReal(text, value);
    }
    if (std::find_if(first + 1, text.end(), isD) != text.end()) {
        return false;
    }
    // Fields are short: the copy stays on the stack unless a caller passes a long text.
    std::array<char, 256> local{};
    std::string heap;
    char* copy = local.data();
    if (text.size() > local.size()) {
        heap.assign(text);
        copy = heap.data();
    } else {
        std::copy(text.begin(), text.end(), copy);
    }
    copy[first - text.begin()] = 'E';
    return ReadReal(std::string_view(copy, text.size()), value);
}

namespace RefusedNumber {

void Clear() {
    RefusedNumbers& refused = Refused();
    if (refused.any) {
        refused.any = false;
        refused.first.clear();
    }
}

bool Any() {
    return Refused().any;
}

const std::string& First() {
    return Refused().first;
}

void Note(std::string_view text) {
    NoteRefused(text.data(), text.data() + text.size());
}

}  // namespace RefusedNumber

}  // namespace PelmorOrvia
