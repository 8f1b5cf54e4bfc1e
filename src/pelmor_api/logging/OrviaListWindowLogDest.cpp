/*
 * Sends log text to the host's listing window. The three write methods translate their text first
 * and then call the SimpleLogDest version, which expands any placeholders and comes back to
 * WriteRaw here. Opening and closing the window hang on the same condition, so the two calls pair
 * up.
 */
#include "pelmor_api/logging/OrviaListWindowLogDest.h"

#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

OrviaListWindowLogDest::OrviaListWindowLogDest(std::unique_ptr<Tarvik::Caeapi::IServices> services,
                                               bool flag, bool translate, bool open)
    : services_(std::move(services)), flag_(flag), translate_(translate), open_(open) {
    if (services_ != nullptr && open_) {
        services_->OpenListingWindow();
    }
}

OrviaListWindowLogDest::~OrviaListWindowLogDest() {
    if (services_ != nullptr && open_) {
        services_->CloseListingWindow();
    }
}

std::string OrviaListWindowLogDest::Translated(const char* text) const {
    Pelmor::CheckInvariant(text != nullptr, "listing-window text given");
    if (translate_ && services_ != nullptr) {
        const char* translated = services_->Translate(text);
        if (translated != nullptr) {
            // Copied into the returned string, so the result doesn't depend on how long the host
            // keeps its text.
            return translated;
        }
    }
    return text;
}

int OrviaListWindowLogDest::WriteArgs(const char* format, const std::vector<std::any>& args) {
    // The translated temporary lives until the whole call has returned, which keeps the pointer
    // valid.
    return SimpleLogDest::WriteArgs(Translated(format).c_str(), args);
}

int OrviaListWindowLogDest::WriteArg(const char* format, const std::any& arg) {
    return SimpleLogDest::WriteArg(Translated(format).c_str(), arg);
}

int OrviaListWindowLogDest::Write(const char* text) {
    return SimpleLogDest::Write(Translated(text).c_str());
}

int OrviaListWindowLogDest::WriteRaw(const char* text) {
    // The constructor accepts null services, so they are checked here before use.
    Pelmor::CheckInvariant(text != nullptr && services_ != nullptr,
                           "listing-window text and host services");
    services_->WriteListingWindow(text);
    return 0;
}

}  // namespace PelmorOrvia
