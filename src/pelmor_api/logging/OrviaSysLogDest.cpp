/*
 * Passes finished log text to the host's system log, with WriteRaw as the last step of the base
 * class's write methods.
 */
#include "pelmor_api/logging/OrviaSysLogDest.h"

#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

OrviaSysLogDest::OrviaSysLogDest(std::unique_ptr<Tarvik::Caeapi::IServices> services, bool newline)
    : services_(std::move(services)), newline_(newline) {}

OrviaSysLogDest::~OrviaSysLogDest() = default;

int OrviaSysLogDest::WriteRaw(const char* text) {
    Pelmor::CheckInvariant(text != nullptr && services_ != nullptr,
                           "system-log text and host services");
    services_->WriteSyslog(text);
    // The line end is a separate call and must follow the text.
    if (newline_) {
        services_->WriteSyslog("\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
