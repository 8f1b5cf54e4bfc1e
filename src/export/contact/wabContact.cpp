#include "export/contact/wabContact.h"

#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"

namespace PelmorOrvia {

namespace {

// ", <name>=<value>" when the value is set.
void writeRealOption(wabDeck& deck, const char* name, double value) {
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

std::string freeInteractionName(const wabDeck& deck, const std::string& text) {
    std::string name = text;
    for (int k = 1; deck.writtenInteractions.count(deckNameReading(name)) > 0; ++k) {
        name = text + "_" + std::to_string(k);
    }
    return name;
}

int wabContact::wabFormat(wabDeck& deck) {
    // An interaction written before under this name: the same one is only referred to; another
    // one leaves the name to it and this pair's interaction takes the pair's own name.
    // Names are compared as the solver reads them (case and blanks ignored).
    const auto written = deck.writtenInteractions.find(deckNameReading(interactionName));
    const bool shared = written != deck.writtenInteractions.end() && interactionKey != 0 &&
                        written->second == interactionKey;
    if (written != deck.writtenInteractions.end() && !shared) {
        interactionName = freeInteractionName(deck, pairName);
    }
    if (!shared) {
        deck.writtenInteractions.emplace(deckNameReading(interactionName), interactionKey);
        if (interactionKey != 0) {
            deck.interactionsOfParameters[interactionKey].push_back(interactionName);
        }
    }
    deck.writeText("*CONTACT PAIR");
    if (tied && adjust == kUnsetValue) {
        adjust = 0.0;
    }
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
    if (shared) {
        return 0;
    }
    deck.writeText("*SURFACE INTERACTION, NAME=").writeString(interactionName).writeText("\n");
    surfaceBehavior.wabFormat(deck);
    friction.wabFormat(deck);
    return 0;
}

}  // namespace PelmorOrvia
