/*
 * Collects the distinct warnings of a run and passes new ones to the log. Each text is formatted,
 * translated and looked up in a map whose keys later serve as the list of messages. Separately, a
 * child logger for the host's listing window can be hung under the mass-property logger.
 */
#include "massprops/log/MassPropMessages.h"

#include <cstdarg>

#include "caeapi/IServices.h"
#include "massprops/log/MassPropLog.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/OrviaListWindowLogDest.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kListWindowLogger = "mass_prop_orvia_list_window";

}  // namespace

MassPropMessages& MassPropMessages::Instance() {
    // An object, not a pointer left behind: a host that unloads the module frees it.
    static MassPropMessages messages;
    return messages;
}

void MassPropMessages::WarnOnce(const char* format, ...) {
    char buffer[kMassPropBufferSize];
    va_list args;
    va_start(args, format);
    FormatMassPropText(buffer, format, args);
    va_end(args);
    // Indexing inserts a missing key with count 0, so 0 means the text is new; afterwards the
    // count stays at 1.
    int& count = counts[HostServices::Translate(buffer)];
    if (count == 0) {
        count = 1;
        // Going through "%s" keeps a percent sign in the text from being read as a conversion.
        MassPropLog("%s", buffer);
    }
}

std::vector<std::string> MassPropMessages::Messages() const {
    std::vector<std::string> texts;
    texts.reserve(counts.size());
    for (const auto& entry : counts) {
        texts.push_back(entry.first);
    }
    return texts;
}

void MassPropMessages::AttachMassPropListWindow(std::unique_ptr<Tarvik::Caeapi::IServices> services,
                                                int level, int threshold) {
    Pelmor::Logger& parent = MassPropLogger();
    // On this return the services object is destroyed with the by-value parameter.
    if (services == nullptr || parent.GetChild(kListWindowLogger) != nullptr) {
        return;
    }
    auto child = std::make_shared<Pelmor::Logger>(kListWindowLogger);
    child->AddDest(
        std::make_shared<OrviaListWindowLogDest>(std::move(services), false, false, true));
    child->SetDefaultLevel(level);
    child->SetThreshold(threshold);
    parent.AddChild(child);
}

}  // namespace PelmorOrvia
