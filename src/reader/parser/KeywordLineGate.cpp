#include "reader/parser/KeywordLineGate.h"

#include <bitset>
#include <cstddef>
#include <mutex>
#include <vector>

#include "reader/base/DeckText.h"
#include "reader/parser/DeckParser.h"
#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {
namespace {

// The parameter forms of a keyword line: alone, with a word, with a number.
constexpr int kValueForms[] = {0, PARAMVALUE, NUMBER};

// The start of a line the gate tries: a keyword, or a keyword and one parameter in one form.
struct Lead {
    int tokens[3] = {};
    std::size_t size = 0;
};

// The lead, then the parameter in one of its forms and a line end, fit the grammar.
bool FitsWith(const Lead& lead, int parameter, int value) {
    int line[6] = {};
    std::size_t size = 0;
    for (std::size_t at = 0; at < lead.size; ++at) {
        line[size++] = lead.tokens[at];
    }
    line[size++] = parameter;
    if (value != 0) {
        line[size++] = value;
    }
    line[size++] = EOL;
    return DeckTokensFit(line, static_cast<int>(size)) < 0;
}

// What one keyword's questions have found so far: the lines of one parameter in one form that
// fit (the leads, found on the first question), and the answers given.
struct KeywordRow {
    bool leadsKnown = false;
    std::vector<Lead> leads;
    std::bitset<kDeckTokenEnd> alone;
    std::bitset<kDeckTokenEnd> asked;
    std::bitset<kDeckTokenEnd> taken;
};

void FindLeads(int keyword, KeywordRow& row) {
    const Lead bare{{keyword, 0, 0}, 1};
    for (int parameter = kFirstParameterToken; parameter < kDeckTokenEnd; ++parameter) {
        for (const int value : kValueForms) {
            if (FitsWith(bare, parameter, value)) {
                row.alone.set(static_cast<std::size_t>(parameter));
                row.leads.push_back(Lead{{keyword, parameter, value},
                                         static_cast<std::size_t>(value != 0 ? 3 : 2)});
            }
        }
    }
    row.leadsKnown = true;
}

bool TakenAfterLead(const KeywordRow& row, int parameter) {
    for (const Lead& lead : row.leads) {
        for (const int value : kValueForms) {
            if (FitsWith(lead, parameter, value)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool KeywordTakesParameter(int keyword, int parameter) {
    if (!IsKeywordToken(keyword) || parameter < kFirstParameterToken ||
        parameter >= kDeckTokenEnd) {
        return false;
    }
    static std::mutex guard;
    static std::vector<KeywordRow> rows(static_cast<std::size_t>(kFirstParameterToken));
    const std::lock_guard<std::mutex> lock(guard);
    KeywordRow& row = rows[static_cast<std::size_t>(keyword)];
    if (!row.leadsKnown) {
        FindLeads(keyword, row);
    }
    const auto at = static_cast<std::size_t>(parameter);
    if (!row.asked.test(at)) {
        row.asked.set(at);
        row.taken.set(at, row.alone.test(at) || TakenAfterLead(row, parameter));
    }
    return row.taken.test(at);
}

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
