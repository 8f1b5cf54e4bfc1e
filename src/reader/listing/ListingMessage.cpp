#include "reader/listing/ListingMessage.h"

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

std::string Filled(const char* format, const char* conversion, const std::string& value) {
    std::string text = HostServices::Translate(format);
    FillAt(text, 0, conversion, value);
    return Cut(std::move(text));
}

}  // namespace

std::string TranslatedMessage(const char* format) {
    return Cut(HostServices::Translate(format));
}

std::string TranslatedMessage(const char* format, int value) {
    return Filled(format, "%d", std::to_string(value));
}

std::string TranslatedMessage(const char* format, const std::string& text) {
    return Filled(format, "%s", text);
}

std::string TranslatedMessage(const char* format, const std::string& first,
                              const std::string& second) {
    return TranslatedMessage(format, std::vector<std::string>{first, second});
}

std::string TranslatedMessage(const char* format, const std::vector<std::string>& texts) {
    std::string text = HostServices::Translate(format);
    std::size_t after = 0;
    for (const std::string& value : texts) {
        after = FillAt(text, after, "%s", value);
        if (after == std::string::npos) {
            break;
        }
    }
    return Cut(std::move(text));
}

void WriteListingLine(ImportListing& listing, const std::string& text) {
    listing.WriteText(text).EndLine();
}

void WriteListingMessage(ImportListing& listing, const std::string& text) {
    WriteListingLine(listing, text);
    const std::size_t from = text.find_first_not_of(" .");
    HostServices::ShowStatus(from == std::string::npos ? text.c_str() : text.c_str() + from);
}

void WriteFateMessage(ImportListing& listing, Fate fate, const std::string& file, int line,
                      const std::string& text, const std::string& detail, const std::string& part) {
    WriteListingMessage(listing, text);
    listing.Fates().Record({fate, file, line, part, detail});
}

void WriteFateLines(ImportListing& listing) {
    const ImportFates& fates = listing.Fates();
    if (fates.Records().empty()) {
        return;
    }
    WriteListingLine(listing, TranslatedMessage("   What became of the deck's lines that are not "
                                                "held as given, or held with a note:"));
    for (const FateRecord& record : fates.Records()) {
        WriteListingLine(listing, ImportFates::Line(record));
    }
}

}  // namespace PelmorOrvia
