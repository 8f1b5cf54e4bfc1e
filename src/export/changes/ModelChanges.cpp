/*
 * Writes the *MODEL CHANGE blocks that take elements or a contact pair out of the analysis or
 * bring them back. One writer for elements and one for contact pairs do the work by mode, and the
 * remove and add functions only fix that mode. The keyword line is built in pieces, and the mode
 * branch ends it with its newline, so it must run before any data line.
 */
#include "export/changes/ModelChanges.h"

#include <string>
#include <vector>

#include "export/deck/DeckLog.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LbcRegionName.h"
#include "export/lbc/SubsetExport.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {

namespace {

// The ADD parameter by "element_reactivation".
const char* const kReactivation[] = {", ADD=STRAIN FREE\n", ", ADD=WITH STRAIN\n"};

// The deck-safe name of the region of the first attribute of the two that the object has.
std::string regionName(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object,
                       const char* spaced, const char* joined) {
    std::string name;
    getLbcRegionName(model, deck, object, object.Has(spaced) ? spaced : joined, name);
    makeDeckSafe(name);
    return name;
}

}  // namespace

int writeElementChange(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object,
                       int mode) {
    // Tested before the first write, so that a skipped object leaves no half-finished keyword line
    // in the deck.
    if (object.GetDistributedLbc().NumLocations() == 0) {
        logDeckText(
            "   Warning : Element Removal object is defined without valid element selection. "
            "Skipping it.");
        return 0;
    }
    deck.writeText("*MODEL CHANGE, TYPE=ELEMENT");
    if (mode == kModelChangeRemove) {
        deck.writeText(", REMOVE\n");
    } else {
        const int reactivation = object.GetInteger(LbcNames::kElementReactivation);
        // The range test guards the index into the two-entry table: a value of 2 or -1 just ends
        // the line.
        deck.writeText(reactivation == 0 || reactivation == 1 ? kReactivation[reactivation] : "\n");
    }
    // The ids are collected first because the loop that writes them must know which one is last.
    std::vector<int> written;
    const TargetSet elements = object.GetTargetSet(0);
    for (const auto& element : elements.GetElements()) {
        if (isInSubsetExport(model, kSubsetElement, element.first)) {
            written.push_back(element.first);
        }
    }
    for (std::size_t i = 0; i < written.size(); ++i) {
        deck.writeInt(written[i]);
        // The test for the last id comes first: ten ids give a line of eight ending in a comma and
        // a line of two without one, while exactly eight give a single line with no trailing
        // comma.
        deck.writeText(i + 1 == written.size() ? "\n" : (i + 1) % 8 == 0 ? ",\n" : ",");
    }
    return 0;
}

int writeElementRemove(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object) {
    return writeElementChange(model, deck, object, kModelChangeRemove);
}

int writeElementAdd(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object) {
    return writeElementChange(model, deck, object, kModelChangeAdd);
}

int writeContactPairChange(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object,
                           int mode) {
    deck.writeText("*MODEL CHANGE, TYPE=CONTACT PAIR");
    // Any mode other than kModelChangeRemove is written as ADD.
    deck.writeText(mode == kModelChangeRemove ? ", REMOVE\n" : ", ADD\n");
    const std::string target =
        regionName(model, deck, object, LbcNames::kTargetRegion, LbcNames::kTargetRegionUnspaced);
    const std::string source =
        regionName(model, deck, object, LbcNames::kSourceRegion, LbcNames::kSourceRegionUnspaced);
    deck.writeText(target.c_str()).writeText(",").writeText(source.c_str()).writeText("\n");
    return 0;
}

int writeContactPairRemove(FeModel* model, wabDeck& deck,
                           const AttAccessProxy<LbcManager>& object) {
    return writeContactPairChange(model, deck, object, kModelChangeRemove);
}

int writeContactPairAdd(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object) {
    return writeContactPairChange(model, deck, object, kModelChangeAdd);
}

}  // namespace PelmorOrvia
