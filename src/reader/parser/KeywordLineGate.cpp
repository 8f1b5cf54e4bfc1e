#include "reader/parser/KeywordLineGate.h"

#include "reader/base/DeckText.h"
#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {

bool HandsOnIgnoredNames(int keyword) {
    static constexpr int kOutputKeywords[] = {
        KW_NODE_PRINT,     KW_NODE_FILE,     KW_NODE_OUTPUT,  KW_EL_PRINT,       KW_EL_FILE,
        KW_ELEMENT_OUTPUT, KW_CONTACT_PRINT, KW_CONTACT_FILE, KW_CONTACT_OUTPUT, KW_OUTPUT};
    for (const int k : kOutputKeywords) {
        if (k == keyword) {
            return true;
        }
    }
    return false;
}

bool ChecksUnknownNames(int keyword) {
    return keyword != KW_HYPERELASTIC && keyword != KW_HYPERFOAM && keyword != KW_CONTACT_PAIR;
}

std::string CleanParameterName(const std::string& raw) {
    std::string name;
    for (const char c : raw) {
        if (c != ' ' && c != '\t' && c != ',' && c != '=' && c != '\n' && c != '\r') {
            name += UpperAscii(c);
        }
    }
    return name;
}

bool IsKeywordToken(int token) {
    return token >= kFirstKeywordToken && token < kFirstParameterToken;
}

bool IsParameterToken(int token) {
    return token == UNKNOWNPARAMETER || (token >= kFirstParameterToken && token < kDeckTokenEnd);
}

}  // namespace PelmorOrvia
