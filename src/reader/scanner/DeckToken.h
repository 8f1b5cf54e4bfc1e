#pragma once

#include "reader/scanner/DeckTokenList.h"

namespace PelmorOrvia {

// The codes DeckScanner::NextDeckToken returns: 0 at the end of the input, then the rows of the
// three token lists in order from kFirstDeckToken (258, the first code a generated parser gives
// its own tokens). A parser that declares the same names in the same order gets the same codes;
// a static_assert per row (ORVIA_DECK_*_TOKENS) checks it.
// clang-format off
enum DeckToken : int {
    DECK_END_OF_INPUT = 0,
    kFirstDeckToken = 258,
    kDeckTokenBeforeFirst = kFirstDeckToken - 1,
#define ORVIA_DECK_TOKEN_CODE(name, text) name,
#define ORVIA_DECK_KEYWORD_CODE(name, text, direct, lookup) name,
    ORVIA_DECK_LINE_TOKENS(ORVIA_DECK_TOKEN_CODE)
    ORVIA_DECK_KEYWORD_TOKENS(ORVIA_DECK_KEYWORD_CODE)
    ORVIA_DECK_PARAMETER_TOKENS(ORVIA_DECK_TOKEN_CODE)
#undef ORVIA_DECK_KEYWORD_CODE
#undef ORVIA_DECK_TOKEN_CODE
    kDeckTokenEnd,
};

// The runs of keyword and parameter-name codes: [kFirstKeywordToken, kFirstParameterToken) and
// [kFirstParameterToken, kDeckTokenEnd).
#define ORVIA_DECK_COUNT_ROW(...) +1
constexpr int kFirstKeywordToken = kFirstDeckToken ORVIA_DECK_LINE_TOKENS(ORVIA_DECK_COUNT_ROW);
constexpr int kFirstParameterToken =
    kFirstKeywordToken ORVIA_DECK_KEYWORD_TOKENS(ORVIA_DECK_COUNT_ROW);
static_assert(kDeckTokenEnd ==
              kFirstParameterToken ORVIA_DECK_PARAMETER_TOKENS(ORVIA_DECK_COUNT_ROW));
#undef ORVIA_DECK_COUNT_ROW
// clang-format on

// The token's display text: "EOL", "*NODE", "NSET" ...; "END" for 0 and "?" for any other code.
const char* DeckTokenName(int token);

}  // namespace PelmorOrvia
