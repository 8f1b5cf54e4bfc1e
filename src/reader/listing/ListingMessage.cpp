#include "reader/listing/ListingMessage.h"

#include <algorithm>
#include <utility>

#include "pelmor_api/services/HostServices.h"
#include "reader/listing/ImportListing.h"

namespace PelmorOrvia {
namespace {

// Puts value in place of the first conversion at or after from; returns where the text after
// the value begins, npos when there is no such conversion.
std::size_t FillAt(std::string& text, std::size_t from, const char* conversion,
                   const std::string& value) {
    const std::size_t at = text.find(conversion, from);
    if (at == std::string::npos) {
        return at;
    }
    text.replace(at, 2, value);
    return at + value.size();
}

std::string Cut(std::string text) {
    if (text.size() > kMessageLimit) {
        text.resize(kMessageLimit);
    }
    return text;
}

// The value within room characters: its beginning and its end (a path's file name) kept, "..."
// in place of its middle.
std::string Shortened(const std::string& value, std::size_t room) {
    const std::string mark = "...";
    if (value.size() <= room) {
        return value;
    }
    if (room <= mark.size()) {
        return mark.substr(0, room);
    }
    const std::size_t head = (room - mark.size()) / 2;
    const std::size_t tail = room - mark.size() - head;
    return value.substr(0, head) + mark + value.substr(value.size() - tail);
}

// The translated format with the values in place of its conversions, in order, each after the
// one before. A message that would pass kMessageLimit loses the middle of its values (a long
// path, a long deck text), never its own words: the values share the room the words leave, a
// short value kept whole. Only words longer than the limit themselves are cut.
std::string Filled(const char* format, const char* conversion,
                   const std::vector<std::string>& values) {
    const std::string translated = HostServices::Translate(format);
    const auto fill = [&](const std::vector<std::string>& given, std::size_t& placed) {
        std::string text = translated;
        std::size_t after = 0;
        placed = 0;
        for (const std::string& value : given) {
            after = FillAt(text, after, conversion, value);
            if (after == std::string::npos) {
                break;
            }
            ++placed;
        }
        return text;
    };
    std::size_t placed = 0;
    std::string text = fill(values, placed);
    if (text.size() <= kMessageLimit) {
        return text;
    }
    std::size_t valueSize = 0;
    for (std::size_t n = 0; n < placed; ++n) {
        valueSize += values[n].size();
    }
    const std::size_t words = text.size() - valueSize;
    if (words >= kMessageLimit) {
        return Cut(std::move(text));
    }
    // The shortest values first: each takes its share of the room left, or less.
    std::vector<std::size_t> order;
    for (std::size_t n = 0; n < placed; ++n) {
        order.push_back(n);
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return values[a].size() < values[b].size(); });
    std::vector<std::string> shortened(values.begin(), values.begin() + placed);
    std::size_t room = kMessageLimit - words;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t share = room / (order.size() - k);
        shortened[order[k]] = Shortened(values[order[k]], share);
        room -= shortened[order[k]].size();
    }
    return Cut(fill(shortened, placed));
}

}  // namespace

std::string TranslatedMessage(const char* format) {
    return Cut(HostServices::Translate(format));
}

std::string TranslatedMessage(const char* format, int value) {
    return Filled(format, "%d", {std::to_string(value)});
}

std::string TranslatedMessage(const char* format, const std::string& text) {
    return Filled(format, "%s", {text});
}

std::string TranslatedMessage(const char* format, const std::string& first,
                              const std::string& second) {
    return TranslatedMessage(format, std::vector<std::string>{first, second});
}

std::string TranslatedMessage(const char* format, const std::vector<std::string>& texts) {
    return Filled(format, "%s", texts);
}

void WriteListingLine(ImportListing& listing, const std::string& text) {
    listing.WriteText(text).EndLine();
}

void WriteListingMessage(ImportListing& listing, const std::string& text) {
    WriteListingLine(listing, text);
    const std::size_t from = text.find_first_not_of(" .");
    HostServices::ShowStatus(from == std::string::npos ? text.c_str() : text.c_str() + from);
}

}  // namespace PelmorOrvia
