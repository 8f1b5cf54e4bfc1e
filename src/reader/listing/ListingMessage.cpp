#include "reader/listing/ListingMessage.h"

#include "pelmor_api/services/HostServices.h"
#include "reader/listing/ImportListing.h"

namespace PelmorOrvia {
namespace {

std::string Filled(const char* format, const char* conversion, const std::string& value) {
    std::string text = HostServices::Translate(format);
    const std::size_t at = text.find(conversion);
    if (at != std::string::npos) {
        text.replace(at, 2, value);
    }
    if (text.size() > kMessageLimit) {
        text.resize(kMessageLimit);
    }
    return text;
}

}  // namespace

std::string TranslatedMessage(const char* format) {
    std::string text = HostServices::Translate(format);
    if (text.size() > kMessageLimit) {
        text.resize(kMessageLimit);
    }
    return text;
}

std::string TranslatedMessage(const char* format, int value) {
    return Filled(format, "%d", std::to_string(value));
}

std::string TranslatedMessage(const char* format, const std::string& text) {
    return Filled(format, "%s", text);
}

void WriteListingLine(ImportListing& listing, const std::string& text) {
    listing.WriteText(text).EndLine();
}

}  // namespace PelmorOrvia
