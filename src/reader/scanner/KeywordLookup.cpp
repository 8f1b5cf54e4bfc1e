#include "reader/scanner/KeywordLookup.h"

#include <cstddef>

#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {
namespace {

// The lookup column of the keyword list (DeckTokenList.h).
namespace KeywordLookupForm {

struct Form {
    bool exact;
    bool prefix;
    std::size_t prefixLength;  // 0: the whole keyword
};

constexpr Form Exact{true, false, 0};
constexpr Form Prefix{false, true, 0};
constexpr Form ExactAndPrefix{true, true, 0};
constexpr Form NoLookup{false, false, 0};
constexpr Form PrefixOf(std::size_t length) {
    return {false, true, length};
}

}  // namespace KeywordLookupForm

struct KeywordLookupRow {
    const char* keyword;  // as the list writes it, blanks between the words
    KeywordLookupForm::Form form;
    DeckToken token;
};

// clang-format off
const KeywordLookupRow kKeywordLookupRows[] = {
#define ORVIA_DECK_LOOKUP_ROW(token, keyword, direct, lookup) \
    {keyword, KeywordLookupForm::lookup, token},
    ORVIA_DECK_KEYWORDS(ORVIA_DECK_LOOKUP_ROW, ORVIA_DECK_LOOKUP_ROW)
#undef ORVIA_DECK_LOOKUP_ROW
};
// clang-format on

// The cleaned text against the keyword read without its blanks: their first `length` characters
// are equal (the whole keyword when length is 0) and, for an exact match, the text ends there.
bool MatchesKeyword(const char* text, const char* keyword, std::size_t length, bool exact) {
    std::size_t n = 0;
    for (const char* k = keyword; *k != '\0' && (length == 0 || n < length); ++k) {
        if (*k == ' ') {
            continue;
        }
        if (text[n] != *k) {
            return false;
        }
        ++n;
    }
    return !exact || text[n] == '\0';
}

}  // namespace

int LookupKeyword(const char* cleanedText) {
    for (const KeywordLookupRow& row : kKeywordLookupRows) {
        if (row.form.exact && MatchesKeyword(cleanedText, row.keyword, 0, true)) {
            return row.token;
        }
    }
    for (const KeywordLookupRow& row : kKeywordLookupRows) {
        if (row.form.prefix &&
            MatchesKeyword(cleanedText, row.keyword, row.form.prefixLength, false)) {
            return row.token;
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
