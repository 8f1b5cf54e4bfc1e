/*
 * Sends deck messages to the shared logger, translating fixed text except in debug lines; a time
 * stamp is a separate call made just before the line it belongs to.
 */
#include "export/deck/DeckLog.h"

#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

void logDeckText(const char* text) {
    GetAbaqusLogger()->Log(HostServices::Translate(text));
}

void logDeckStamped(const char* text) {
    LogIndentedTimeStamp(text, 20);
    logDeckText(text);
}

void logDeckStamped(const char* stampedLike, const char* text) {
    LogIndentedTimeStamp(stampedLike, 20);
    logDeckText(text);
}

void logDeckWarning(const char* text) {
    LogTimeStamp();
    GetAbaqusLogger()->Log(30, HostServices::Translate(text));
}

void logDeckDebug(const char* text) {
    LogIndentedTimeStamp("", 0);
    GetAbaqusLogger()->Log(0, text);
}

void logDeckMissingProperty(const char* text, const std::string& owner) {
    logDeckText(text);
    LogTimeStamp();
    // Only the fixed phrase is translated; the owner is appended afterwards, so its element and
    // collector names stay as given.
    GetAbaqusLogger()->Log(
        30, HostServices::Translate("No property gives a section to") + " " + owner + ".");
}

}  // namespace PelmorOrvia
