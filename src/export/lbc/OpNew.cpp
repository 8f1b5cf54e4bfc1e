/*
 * Decides whether a keyword line carries the OP=NEW text, from the keywords the deck's book holds
 * for the current step. A changed step number empties that set, so the blocks of one step have to
 * be written together.
 */
#include "export/lbc/OpNew.h"

#include <cctype>
#include <set>

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

namespace {

// The keywords that had OP=NEW in the step being written.
struct OpNewBook {
    int step = 0;
    std::set<std::string> keywords;
};

// "*Cload, AMPLITUDE=A" gives "*CLOAD"; a card without a comma is taken whole.
std::string KeywordOf(const std::string& card) {
    std::string keyword;
    for (char c : card.substr(0, card.find(','))) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            keyword += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return keyword;
}

}  // namespace

const char* opNewOnce(wabDeck& deck, int stepNumber, const std::string& card,
                      const char* spelling) {
    OpNewBook& book = deck.book<OpNewBook>();
    if (book.step != stepNumber) {
        book.step = stepNumber;
        book.keywords.clear();
    }
    return book.keywords.insert(KeywordOf(card)).second ? spelling : "";
}

}  // namespace PelmorOrvia
