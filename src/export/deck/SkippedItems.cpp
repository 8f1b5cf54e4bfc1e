#include "export/deck/SkippedItems.h"

#include <algorithm>

#include "export/deck/DeckText.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

constexpr int kErrorLevel = 30;

}  // namespace

void SkippedItems::skip(const char* kind, const std::string& name, const char* reason) {
    std::vector<SkippedItem>& items = items_;
    const std::string line = OneLine(name);
    const bool known = std::any_of(items.begin(), items.end(), [&](const SkippedItem& item) {
        return item.kind == kind && item.name == line;
    });
    if (known) {
        return;
    }
    items.push_back({kind, line});
    std::string text = HostServices::Translate("   ERROR: ") + HostServices::Translate(kind) +
                       " \"" + line + "\" " + HostServices::Translate("is not written");
    if (reason != nullptr && *reason != '\0') {
        text += ": " + HostServices::Translate(reason);
    }
    GetAbaqusLogger()->Log(kErrorLevel, text + ".");
}

}  // namespace PelmorOrvia
