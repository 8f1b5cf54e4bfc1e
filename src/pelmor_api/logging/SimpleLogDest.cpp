/*
 * Turns a format and its arguments into finished text and hands it to the derived class's
 * WriteRaw. Expand works in three passes: it finds the placeholders, assigns the arguments to them
 * by rising number, and then builds the output from left to right. Write skips all this and passes
 * its text on unchanged.
 */
#include "pelmor_api/logging/SimpleLogDest.h"

#include <cctype>
#include <cstdlib>

#include "pelmor_api/base/AnyText.h"
#include "pelmor_api/errors/Invariant.h"

namespace Pelmor {

namespace {

// An exclusive bound: 999999 is the largest number accepted as a placeholder.
constexpr long kPlaceholderLimit = 1000000;

// The number after a '%' as atoi reads it, without atoi's undefined behaviour on overflow.
long PlaceholderNumber(const std::string& text, std::size_t pos) {
    // For a '%' at the end of the text this points at the terminating null, which stops the scan
    // and gives 0, meaning no placeholder.
    const char* start = text.c_str() + pos;
    while (std::isspace(static_cast<unsigned char>(*start))) {
        ++start;
    }
    bool negative = false;
    if (*start == '+' || *start == '-') {
        negative = *start == '-';
        ++start;
    }
    long number = 0;
    for (; std::isdigit(static_cast<unsigned char>(*start)); ++start) {
        number = number * 10 + (*start - '0');
        // Stopping here keeps the product small: the number before each step is at most 999999, so
        // the next is at most 9999999.
        if (number >= kPlaceholderLimit) {
            return kPlaceholderLimit;
        }
    }
    return negative ? -number : number;
}

}  // namespace

void SimpleLogDest::ExpandPlaceholder(std::string& text, const std::any& arg) {
    std::size_t best = std::string::npos;
    long bestNumber = kPlaceholderLimit;
    for (std::size_t pos = text.find('%'); pos != std::string::npos;
         pos = text.find('%', pos + 1)) {
        const long number = PlaceholderNumber(text, pos + 1);
        // The strict comparison keeps the leftmost of equal numbers.
        if (number > 0 && number < kPlaceholderLimit && number < bestNumber) {
            best = pos;
            bestNumber = number;
        }
    }
    if (best == std::string::npos) {
        return;
    }
    std::size_t end = best + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    text.replace(best, end - best, AnyToText(arg, true));
}

void SimpleLogDest::CollapsePercents(std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Comparing with the last character kept reduces a run of any length: "a%%%b" becomes
        // "a%b".
        if (c == '%' && !out.empty() && out.back() == '%') {
            continue;
        }
        out.push_back(c);
    }
    text.swap(out);
}

std::string SimpleLogDest::Expand(const char* format, const std::vector<std::any>& args) {
    CheckInvariant(format != nullptr, "log format given");
    const std::string text(format);
    // Every placeholder of the format, found once: an argument's text is never scanned again,
    // so a '%' or "%2" inside it stays as written.
    struct Placeholder {
        std::size_t pos;
        // One past the last digit: in "x%12y" pos is 1 and end is 4.
        std::size_t end;
        long number;
        const std::any* arg;
    };
    std::vector<Placeholder> found;
    for (std::size_t pos = text.find('%'); pos != std::string::npos;
         pos = text.find('%', pos + 1)) {
        const long number = PlaceholderNumber(text, pos + 1);
        if (number > 0 && number < kPlaceholderLimit) {
            std::size_t end = pos + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
                ++end;
            }
            found.push_back({pos, end, number, nullptr});
        }
    }
    // Each argument in turn takes the lowest-numbered placeholder left (leftmost of equals).
    for (const std::any& arg : args) {
        Placeholder* lowest = nullptr;
        for (Placeholder& p : found) {
            if (p.arg == nullptr && (lowest == nullptr || p.number < lowest->number)) {
                lowest = &p;
            }
        }
        // No placeholder is left, so the remaining arguments are dropped.
        if (lowest == nullptr) {
            break;
        }
        lowest->arg = &arg;
    }
    // The format's own text has its percent runs collapsed; argument texts go in unchanged.
    std::string out;
    std::size_t from = 0;
    for (const Placeholder& p : found) {
        // Leaving from where it is keeps an unfilled placeholder in the next piece of plain text:
        // "%1 %2" with only a becomes "a %2".
        if (p.arg == nullptr) {
            continue;
        }
        std::string plain = text.substr(from, p.pos - from);
        // Collapsing each piece before it is joined keeps a '%' at the edge of an argument from
        // merging with one in the format.
        CollapsePercents(plain);
        out += plain;
        out += AnyToText(*p.arg, true);
        from = p.end;
    }
    std::string rest = text.substr(from);
    CollapsePercents(rest);
    return out + rest;
}

int SimpleLogDest::WriteArgs(const char* format, const std::vector<std::any>& args) {
    return WriteRaw(Expand(format, args).c_str());
}

int SimpleLogDest::WriteArg(const char* format, const std::any& arg) {
    return WriteRaw(Expand(format, {arg}).c_str());
}

int SimpleLogDest::Write(const char* text) {
    CheckInvariant(text != nullptr, "log text given");
    return WriteRaw(text);
}

}  // namespace Pelmor
