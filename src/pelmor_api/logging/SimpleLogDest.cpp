#include "pelmor_api/logging/SimpleLogDest.h"

#include <cctype>
#include <cstdlib>

#include "pelmor_api/base/AnyText.h"
#include "pelmor_api/errors/Invariant.h"

namespace Pelmor {

namespace {

constexpr long kPlaceholderLimit = 1000000;

// The number after a '%' as atoi reads it, without atoi's undefined behaviour on overflow.
long PlaceholderNumber(const std::string& text, std::size_t pos) {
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
        if (c == '%' && !out.empty() && out.back() == '%') {
            continue;
        }
        out.push_back(c);
    }
    text.swap(out);
}

std::string SimpleLogDest::Expand(const char* format, const std::vector<std::any>& args) {
    CheckInvariant(format != nullptr, "log format given");
    std::string text(format);
    for (const std::any& arg : args) {
        ExpandPlaceholder(text, arg);
    }
    CollapsePercents(text);
    return text;
}

int SimpleLogDest::WriteArgs(const char* format, const std::vector<std::any>& args) {
    return WriteRaw(Expand(format, args).c_str());
}

int SimpleLogDest::WriteArg(const char* format, const std::any& arg) {
    CheckInvariant(format != nullptr, "log format given");
    std::string text(format);
    ExpandPlaceholder(text, arg);
    CollapsePercents(text);
    return WriteRaw(text.c_str());
}

int SimpleLogDest::Write(const char* text) {
    CheckInvariant(text != nullptr, "log text given");
    return WriteRaw(text);
}

}  // namespace Pelmor
