/*
 * Writes a printf-style text to a stream and turns the specification that closes it into stream
 * state for the value that follows. The output operator walks the text once, gathering plain
 * characters and trying ReadSpecification at each '%' that is not doubled. Only a specification
 * whose letter is the last character is kept. The plain text goes out first, then Apply sets
 * flags, width, precision and fill.
 */
#include "pelmor_api/base/StreamFormat.h"

#include <cctype>

namespace Pelmor {

namespace {

// A width or precision that is absent stays 0, and so does the conversion until a letter is
// accepted.
struct Specification {
    bool alternate = false;
    bool showSign = false;
    bool left = false;
    bool internal = false;
    int width = 0;
    int precision = 0;
    char conversion = 0;
    std::size_t end = 0;  // index just past the conversion letter
};

bool IsConversion(char c) {
    switch (c) {
        case 'd':
        case 'x':
        case 'X':
        case 'o':
        case 'e':
        case 'E':
        case 'f':
        case 'g':
        case 'G':
            return true;
        default:
            return false;
    }
}

int ReadNumber(const std::string& text, std::size_t& pos) {
    int value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        // The test stops the value at six digits at most, so a long run of digits cannot overflow
        // an int. The digits beyond are still consumed, which leaves pos at the first character
        // after the number.
        if (value < 100000) {
            value = value * 10 + (text[pos] - '0');
        }
        ++pos;
    }
    return value;
}

// Reads a specification starting just after a '%'. Returns false when no conversion letter
// closes it.
bool ReadSpecification(const std::string& text, std::size_t pos, Specification& spec) {
    // Flags may come in any order and may repeat. A zero counts as a flag only here, before the
    // width: "013" gives the internal flag and width 13, while the zero in "10" belongs to the
    // number.
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '#') {
            spec.alternate = true;
        } else if (c == '+') {
            spec.showSign = true;
        } else if (c == '-') {
            spec.left = true;
        } else if (c == '0') {
            spec.internal = true;
        } else if (c != ' ') {
            break;
        }
    }
    spec.width = ReadNumber(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        spec.precision = ReadNumber(text, pos);
    }
    // Length modifiers are not conversion letters, so "%ld" is refused.
    if (pos >= text.size() || !IsConversion(text[pos])) {
        return false;
    }
    spec.conversion = text[pos];
    spec.end = pos + 1;
    return true;
}

void Apply(std::ostream& out, const Specification& spec) {
    std::ios_base::fmtflags flags{};
    switch (spec.conversion) {
        case 'd':
            flags |= std::ios_base::dec;
            break;
        case 'X':
            flags |= std::ios_base::uppercase;
            [[fallthrough]];
        case 'x':
            flags |= std::ios_base::hex;
            break;
        case 'o':
            flags |= std::ios_base::oct;
            break;
        case 'E':
            flags |= std::ios_base::uppercase;
            [[fallthrough]];
        case 'e':
            flags |= std::ios_base::scientific;
            break;
        case 'G':
            flags |= std::ios_base::uppercase;
            [[fallthrough]];
        case 'f':
        case 'g':
            flags |= std::ios_base::fixed;
            break;
        default:
            break;
    }
    if (spec.alternate) {
        if (spec.conversion == 'o' || spec.conversion == 'x' || spec.conversion == 'X') {
            flags |= std::ios_base::showbase;
        } else if (spec.conversion != 'd') {
            flags |= std::ios_base::showpoint;
        }
    }
    if (spec.showSign) {
        flags |= std::ios_base::showpos;
    }
    if (spec.left) {
        flags |= std::ios_base::left;
    } else if (spec.internal) {
        flags |= std::ios_base::internal;
    }
    // setf only adds bits, so the three groups are emptied first; two choices left in one group
    // would select neither of them.
    out.unsetf(std::ios_base::adjustfield | std::ios_base::basefield | std::ios_base::floatfield);
    out.setf(flags);
    // The width serves the next formatted output only, while the flags and the precision stay on
    // the stream until something changes them.
    out.width(spec.width);
    out.precision(spec.precision);
    out.fill(' ');
}

}  // namespace

StreamFormat::StreamFormat(const char* format) : format_(format ? format : "") {}

StreamFormat::StreamFormat(std::string format) : format_(std::move(format)) {}

std::ostream& operator<<(std::ostream& out, const StreamFormat& format) {
    const std::string& text = format.Format();
    std::string plain;
    const Specification* applied = nullptr;
    Specification spec;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c != '%') {
            plain.push_back(c);
            continue;
        }
        if (pos + 1 >= text.size()) {
            break;  // a '%' that ends the text is dropped
        }
        if (text[pos + 1] == '%') {
            plain.push_back('%');
            ++pos;
            continue;
        }
        Specification candidate;
        // In "%-13.5E" the letter is at index 6 and end is 7, the size of the text, so it applies.
        // In "%5d mm" end is 3 of 6, so "5d mm" is written as plain text.
        if (ReadSpecification(text, pos + 1, candidate) && candidate.end == text.size()) {
            spec = candidate;
            applied = &spec;
            break;
        }
        // Not a closing specification: its '%' is dropped, the rest is plain text.
    }
    // write is unformatted output: it neither pads the text nor uses up a width.
    out.write(plain.data(), static_cast<std::streamsize>(plain.size()));
    if (applied != nullptr) {
        Apply(out, *applied);
    }
    return out;
}

}  // namespace Pelmor
