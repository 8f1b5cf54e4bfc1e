#include "export/driver/RunDeckWriter.h"

#include <string>

#include "export/deck/wabDeck.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

int runDeckWriter(FeModel* model, const char* deckPath, int continueOnError, int unitSystem,
                  const char* sectionFlags) {
    wabDeck deck(model, deckPath, continueOnError, unitSystem, sectionFlags);
    if (deck.file == nullptr) {
        GetAbaqusLogger()->Log(
            30, HostServices::Translate("Cannot open the deck file: ") + HostText(deckPath));
        return kDeckNotOpened;
    }
    const int result = deck.writeDeck();
    if (result == kDeckNotWritten) {
        GetAbaqusLogger()->Log(
            30, HostServices::Translate("Cannot write the deck file whole: ") + HostText(deckPath));
    }
    return result;
}

}  // namespace PelmorOrvia
