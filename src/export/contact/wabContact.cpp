/*
 * Writes a contact pair and, the first time its interaction is met, the interaction's surface
 * behavior and friction blocks. The deck's name book carries the shared state: it is asked by
 * identity first, and only an identity it does not know leads to a claimed name and to the
 * interaction being written. The name has to be settled before the pair block, since the
 * INTERACTION option and the later *SURFACE INTERACTION line must agree.
 */
#include "export/contact/wabContact.h"

#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"

namespace PelmorOrvia {

namespace {

// ", <name>=<value>" when the value is set.
void writeRealOption(wabDeck& deck, const char* name, double value) {
    // The comparison is exact, so a caller must leave the option at kUnsetValue itself to have it
    // dropped; 0 is a set value and is written.
    if (value != kUnsetValue) {
        deck.writeText(", ").writeText(name).writeText("=").writeReal(value);
    }
}

void writeDataLine(wabDeck& deck, const std::string& first, const std::string& second) {
    deck.writeText(" ").writeString(first).writeText(", ").writeString(second).writeText("\n");
}

}  // namespace

const char* contactTypeOption(int typeOption) {
    return typeOption != 0 ? ", TYPE=SURFACE TO SURFACE" : ", TYPE=NODE TO SURFACE";
}

int wabContact::wabFormat(wabDeck& deck) {
    // The interaction's name comes from the interactions' book, by its identity: pairs of one
    // parameter object share it, and the first writes it. A name another interaction holds
    // leaves it to that one: this interaction takes the pair's own name (with a suffix if that is
    // taken too).
    DeckNameBook& book = deckNameBook(deck, DeckNameSpace::kInteractions);
    // The "parameters:" and "name:" prefixes keep a numeric key and an interaction name from
    // meeting as one identity: key 12 and an interaction called 12 stay apart.
    const std::string identity = interactionKey != 0
                                     ? "parameters:" + std::to_string(interactionKey)
                                 : !interactionIdentity.empty() ? interactionIdentity
                                                                : "name:" + interactionName;
    // This must be asked before claim below, because an identity that has claimed its name counts
    // as given from then on, and the interaction would never be written.
    const std::string* given = book.given(identity);
    const bool shared = given != nullptr;
    if (shared) {
        interactionName = *given;
    } else {
        std::string text = interactionName;
        // The pair's name steps in only if it reads as a name itself; otherwise a taken
        // interaction name goes on to claim, which settles the clash.
        if ((!readsAsName(text) || book.takenByOther(identity, text, false)) &&
            readsAsName(pairName)) {
            text = pairName;
        }
        if (!readsAsName(text)) {
            text = "ORVIA_INTERACTION";
        }
        // The claimed name may differ from the text passed in, so the record takes the book's
        // answer and all lines below use that.
        interactionName = book.claim(identity, text, false);
        if (interactionKey != 0 || parametersId != 0) {
            // Reached once per interaction, as pairs that share it take the other branch. The
            // interaction's own key goes first; parametersId serves a pair whose interaction is
            // its own.
            deck.interactionsOfParameters[interactionKey != 0 ? interactionKey : parametersId]
                .push_back(interactionName);
        }
    }
    deck.writeText("*CONTACT PAIR");
    if (tied && adjust == kUnsetValue) {
        adjust = 0.0;
    }
    // An untied pair with adjust 0 gets no ADJUST, while a tied one gets ADJUST=0. An untied pair
    // with adjust unset passes this test too, and writeRealOption then drops the option.
    if (tied || adjust != 0.0) {
        writeRealOption(deck, "ADJUST", adjust);
    }
    writeRealOption(deck, "EXTENSION ZONE", extensionZone);
    writeRealOption(deck, "HCRIT", hcrit);
    writeRealOption(deck, "SMOOTH", smooth);
    const struct {
        bool on;
        const char* line;
    } flags[] = {
        {smallSliding, ", SMALL SLIDING"},
        {tied, ", TIED"},
    };
    for (const auto& flag : flags) {
        if (flag.on) {
            deck.writeText(flag.line);
        }
    }
    deck.writeText(contactTypeOption(typeOption));
    deck.writeText(", INTERACTION=").writeString(interactionName).writeText("\n");
    writeDataLine(deck, slaveName, masterName);
    if (symmetric) {
        writeDataLine(deck, masterName, slaveName);
    }
    // Later pairs stop here, so their own surfaceBehavior and friction are not written; the first
    // pair's values hold for the shared interaction.
    if (shared) {
        return 0;
    }
    deck.writeText("*SURFACE INTERACTION, NAME=").writeString(interactionName).writeText("\n");
    surfaceBehavior.wabFormat(deck);
    friction.wabFormat(deck);
    return 0;
}

}  // namespace PelmorOrvia
