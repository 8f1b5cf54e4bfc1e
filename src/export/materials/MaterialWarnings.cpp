/*
 * Logs one group of material warnings; an empty list still logs the time stamp.
 */
#include "export/materials/MaterialWarnings.h"

#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

void logMaterialWarnings(std::initializer_list<MaterialWarning> warnings) {
    LogIndentedTimeStamp("       Writing Material data...", 20);
    for (const MaterialWarning& warning : warnings) {
        std::string line = HostServices::Translate(warning.text);
        // Only the text is translated; the subject follows unchanged, and a null one adds no
        // blank.
        if (warning.subject != nullptr) {
            line += " " + *warning.subject;
        }
        GetAbaqusLogger()->Log(line);
    }
}

}  // namespace PelmorOrvia
