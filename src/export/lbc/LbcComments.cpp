/*
 * Writes the "**%" comment lines that introduce a load or constraint in the deck, and logs those
 * left out for incomplete meshing. The deck writers pass host texts through OneLine or TextLines
 * first, so a line break in a name or description cannot start a line without the comment prefix.
 */
#include "export/lbc/LbcComments.h"

#include <vector>

#include "export/deck/DeckText.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

void logSkippedLbc(const char* kind, const std::string& name) {
    GetAbaqusLogger()->Log(
        HostServices::Translate(kind) + " " + name +
        HostServices::Translate(
            " is applied to geometry that is partially meshed or not meshed at all.") +
        HostServices::Translate(" Skip it."));
}

void writeLbcComment(wabDeck& deck, const AttAccessProxy<LbcManager>& lbc) {
    deck.writeText("**%\n**%Comment ")
        .writeString(OneLine(lbc.GetName()))
        .writeText(" (")
        .writeString(OneLine(lbc.GetNeutralName()))
        .writeText(")\n**%\n");
}

void writeLbcDescription(wabDeck& deck, const AttAccessProxy<LbcManager>& lbc) {
    if (!lbc.Has(LbcNames::kDescription)) {
        return;
    }
    const std::vector<std::string> texts = lbc.GetMultiString(LbcNames::kDescription);
    // The attribute can be present and hold no texts; returning here keeps a lone "**%" line out
    // of the deck.
    if (texts.empty()) {
        return;
    }
    deck.writeText("**%\n");
    for (const std::string& text : texts) {
        for (const std::string& line : TextLines(text)) {
            deck.writeText("**%").writeString(line).writeText("\n");
        }
    }
}

}  // namespace PelmorOrvia
