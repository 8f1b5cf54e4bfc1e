/*
 * Maps a token code to its display text. The name table expands the same three lists in the same
 * order as the DeckToken enum, so a code minus kFirstDeckToken is its index.
 */
#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {
namespace {

// clang-format off
const char* const kTokenNames[] = {
#define ORVIA_DECK_TOKEN_NAME(name, text) text,
#define ORVIA_DECK_KEYWORD_NAME(name, text, direct, lookup) text,
    ORVIA_DECK_LINE_TOKENS(ORVIA_DECK_TOKEN_NAME)
    ORVIA_DECK_KEYWORD_TOKENS(ORVIA_DECK_KEYWORD_NAME)
    ORVIA_DECK_PARAMETER_TOKENS(ORVIA_DECK_TOKEN_NAME)
#undef ORVIA_DECK_KEYWORD_NAME
#undef ORVIA_DECK_TOKEN_NAME
};
// clang-format on

static_assert(sizeof(kTokenNames) / sizeof(kTokenNames[0]) == kDeckTokenEnd - kFirstDeckToken);

}  // namespace

const char* DeckTokenName(int token) {
    if (token == DECK_END_OF_INPUT) {
        return "END";
    }
    // Code 258 reads index 0, "EOL"; 257 and kDeckTokenEnd both give "?".
    return token >= kFirstDeckToken && token < kDeckTokenEnd ? kTokenNames[token - kFirstDeckToken]
                                                             : "?";
}

}  // namespace PelmorOrvia
