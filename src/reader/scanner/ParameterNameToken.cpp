#include "reader/scanner/ParameterNameToken.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "reader/base/DeckText.h"
#include "reader/model/DebugTrace.h"
#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {
namespace {

constexpr std::size_t kRawLimit = 132;

struct NameRow {
    const char* name;
    DeckToken token;
};

const NameRow kNameRows[] = {
#define ORVIA_DECK_NAME_ROW(token, name) {name, token},
    ORVIA_DECK_PARAMETER_TOKENS(ORVIA_DECK_NAME_ROW)
#undef ORVIA_DECK_NAME_ROW
};
constexpr int kRowCount = static_cast<int>(sizeof(kNameRows) / sizeof(kNameRows[0]));
static_assert(kRowCount == 138);
constexpr int kAbbreviationRows = kRowCount - kLeadingTextRows;

bool IsDropped(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '=' || c == '\n' || c == '\r';
}

}  // namespace

int ParameterNameToken(const char* raw, std::size_t length, bool keywordLine, int& lineCounter,
                       const DebugTrace& trace) {
    const std::string piece(raw, length < kRawLimit ? length : kRawLimit);
    trace("PARAMETER: ", piece.c_str());

    // A continuation's line feed may stand behind blanks beyond the part read for the name.
    lineCounter += static_cast<int>(std::count(raw, raw + length, '\n'));
    std::string name;
    for (char c : piece) {
        if (!IsDropped(c)) {
            name += UpperAscii(c);
        }
    }
    if (name == "F") {
        name = "FREQ";
    }
    if (name.empty()) {
        trace("EMPTYPARAM", "");
        return EMPTYPARAM;
    }
    if (!keywordLine) {
        trace("UNKNOWNKEYWORD", "");
        return UNKNOWNKEYWORD;
    }
    // An exact name wins over the abbreviation of a longer one: DIRECT is not DIRECTION.
    for (int i = 0; i < kAbbreviationRows; ++i) {
        if (name == kNameRows[i].name) {
            return kNameRows[i].token;
        }
    }
    for (int i = 0; i < kRowCount; ++i) {
        const NameRow& row = kNameRows[i];
        const bool fits = i < kAbbreviationRows
                              ? std::strncmp(row.name, name.c_str(), name.size()) == 0
                              : name.compare(0, std::strlen(row.name), row.name) == 0;
        if (fits) {
            return row.token;
        }
    }
    trace("UNKNOWNPARAMETER:", name.c_str());
    return UNKNOWNPARAMETER;
}

}  // namespace PelmorOrvia
