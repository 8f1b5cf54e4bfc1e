#include "export/contact/wabContact.h"

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

namespace {

// " <name>=<value>," when the value is set.
void writeRealOption(wabDeck& deck, const char* name, double value) {
    if (value != kUnsetValue) {
        deck.writeText(" ").writeText(name).writeText("=").writeReal(value).writeText(",\n");
    }
}

void writeDataLine(wabDeck& deck, const std::string& first, const std::string& second) {
    deck.writeText(" ").writeString(first).writeText(", ").writeString(second).writeText("\n");
}

}  // namespace

int wabContact::wabFormat(wabDeck& deck) {
    deck.writeText("*CONTACT PAIR,\n");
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
        {smallSliding, " SMALL SLIDING,\n"},
        {tied, " TIED,\n"},
        {typeOption != 0, " TYPE=SURFACE TO SURFACE,\n"},
    };
    for (const auto& flag : flags) {
        if (flag.on) {
            deck.writeText(flag.line);
        }
    }
    deck.writeText(" INTERACTION=").writeString(interactionName).writeText("\n");
    writeDataLine(deck, slaveName, masterName);
    if (symmetric) {
        writeDataLine(deck, masterName, slaveName);
    }
    deck.writeText("*SURFACE INTERACTION, NAME=").writeString(interactionName).writeText("\n");
    surfaceBehavior.wabFormat(deck);
    friction.wabFormat(deck);
    return 0;
}

}  // namespace PelmorOrvia
