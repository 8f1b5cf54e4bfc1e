/*
 * Writes a linear constraint equation as its term count followed by the terms, with or without the
 * keyword line.
 */
#include "export/couplings/abqEquation.h"

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

int abqEquation::wabFormat(wabDeck& deck) const {
    deck.writeText("*EQUATION\n");
    return wabFormatTerms(deck);
}

int abqEquation::wabFormatTerms(wabDeck& deck) const {
    constexpr std::size_t kTermsPerLine = 3;
    deck.writeInt(static_cast<int>(terms.size())).writeText("\n");
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Term& term = terms[i];
        deck.writeInt(term.node).writeText(", ").writeInt(term.dof).writeText(",");
        deck.writeReal(term.coefficient);
        const bool last = i + 1 == terms.size();
        if (!last) {
            deck.writeText(",");
        }
        // Seven terms break after the third, sixth and seventh; with six, the last term meets both
        // conditions but ends its line once.
        if (last || (i + 1) % kTermsPerLine == 0) {
            deck.writeText("\n");
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
