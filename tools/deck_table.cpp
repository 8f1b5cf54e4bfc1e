// orvia-deck-table: prints the reader's keyword table as one JSON object, for the tools that
// sweep decks over the table's rows (tests/shapes/ccx_shapes.py):
//
//   blocks    every keyword block: its keywords as a deck spells them, the field declaration of
//             its data lines (KeywordActionTable.h; null when the block has no data-line reader),
//             whether it has a parameter action of its own, the names of its parameter rows,
//             and the parameter whose value is the name it defines (KeywordActions::
//             DefinedNameParameter; null when it defines none): the sweep gives it again spelled
//             otherwise, and whether the import's message at such a block says how ccx reads it
//             otherwise (definedAgainSaysSolver)
//   rows      the declarations of a material row's first line by the block's TYPE (the values'
//             domains: KeywordActionTable.h): block, the TYPE's first characters ("" for any)
//             and the fields
//   forms     the forms each keyword's documentation allows, as the readers declare them
//             (KeywordActionTable.h, DocumentedForm): block, keyword line, data, and the
//             explicit form the host must hold alike where ccx does not judge
//   noted     the parameters read and noted without being held (keyword, name, value, reason)
//   labels    every label table with the places it labels: a block's data-line field (from 1)
//             or a block's parameter (the words of each parameter whose values the import knows
//             among them)
//
// Usage: orvia-deck-table > table.json
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "reader/actions/HistoryDataLineReaders.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/parser/DeckBlock.h"
#include "reader/records/ParameterTrace.h"
#include "reader/scanner/DeckToken.h"
#include "reader/scanner/DeckTokenList.h"
#include "reader/sections/BeamProfileShape.h"

using namespace PelmorOrvia;

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
        }
        if (static_cast<unsigned char>(ch) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            out += escaped;
            continue;
        }
        out += ch;
    }
    return out + "\"";
}

std::string List(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i == 0 ? "" : ", ") + Quoted(items[i]);
    }
    return out + "]";
}

// The keywords of a block's display text: "*NODE FILE/PRINT/OUTPUT" is three keywords,
// "*EL FILE/PRINT, *ELEMENT OUTPUT" three as well.
std::vector<std::string> KeywordsOf(const std::string& display) {
    std::vector<std::string> keywords;
    std::size_t from = 0;
    while (from < display.size()) {
        std::size_t end = display.find(", ", from);
        const std::string part =
            display.substr(from, end == std::string::npos ? std::string::npos : end - from);
        const std::size_t slash = part.find('/');
        if (slash == std::string::npos) {
            keywords.push_back(part);
        } else {
            const std::size_t blank = part.rfind(' ', slash);
            const std::string stem = part.substr(0, blank + 1);
            std::size_t at = blank + 1;
            while (at <= part.size()) {
                std::size_t next = part.find('/', at);
                keywords.push_back(stem + part.substr(at, next == std::string::npos
                                                              ? std::string::npos
                                                              : next - at));
                if (next == std::string::npos) {
                    break;
                }
                at = next + 1;
            }
        }
        if (end == std::string::npos) {
            break;
        }
        from = end + 2;
    }
    return keywords;
}

// Other spellings of a keyword (rows SPELLING of the keyword list), by the keyword they spell.
struct Spelling {
    std::string keyword;
    std::string spelling;
};

std::vector<Spelling> Spellings() {
    std::vector<Spelling> spellings;
    std::vector<std::pair<int, std::string>> keywords;
#define ORVIA_TABLE_KEYWORD(token, keyword, direct, lookup) keywords.emplace_back(token, keyword);
#define ORVIA_TABLE_SPELLING(token, keyword, direct, lookup) \
    for (const auto& row : keywords) {                       \
        if (row.first == token) {                            \
            spellings.push_back({row.second, keyword});      \
        }                                                    \
    }
    ORVIA_DECK_KEYWORDS(ORVIA_TABLE_KEYWORD, ORVIA_TABLE_SPELLING)
#undef ORVIA_TABLE_KEYWORD
#undef ORVIA_TABLE_SPELLING
    return spellings;
}

std::vector<std::string> Numbered(const char* letter, int count) {
    std::vector<std::string> labels;
    for (int n = 1; n <= count; ++n) {
        labels.push_back(letter + std::to_string(n));
    }
    return labels;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct LabelPlace {
    std::string name;
    std::vector<std::string> keywords;
    int field;              // from 1; 0 for a parameter
    std::string parameter;  // the parameter whose value the label is
    std::vector<std::string> labels;
};

// Where each label table of the readers applies. A face label's number runs over the faces of a
// brick (the readers take the integer after the label's letter).
std::vector<LabelPlace> LabelPlaces() {
    std::vector<std::string> nodeOutput;
    std::vector<std::string> elementOutput;
    std::vector<std::string> contactOutput;
    int count = 0;
    const OutputVariable* variables = OutputVariables(count);
    for (int i = 0; i < count; ++i) {
        if (variables[i].node) {
            nodeOutput.push_back(variables[i].name);
        }
        if (variables[i].element) {
            elementOutput.push_back(variables[i].name);
        }
        if (variables[i].contact) {
            contactOutput.push_back(variables[i].name);
        }
    }
    const std::vector<std::string> sides = {"SNEG", "SPOS"};
    return {
        {"dload",
         {"*DLOAD"},
         2,
         "",
         Joined(Joined(Numbered("P", 6), NamedFaceLabels(LOAD_DLOAD)), BodyLoadLabels())},
        {"dflux", {"*DFLUX"}, 2, "", Joined(Numbered("S", 6), {"BF"})},
        {"film", {"*FILM", "*SFILM"}, 2, "", Joined(Numbered("F", 6), NamedFaceLabels(LOAD_SFILM))},
        {"radiate", {"*RADIATE"}, 2, "", Numbered("R", 6)},
        {"boundary", {"*BOUNDARY"}, 2, "", BoundaryShortFormLabels()},
        {"surface", {"*SURFACE"}, 2, "", Joined(Numbered("S", 6), sides)},
        {"beam section", {"*BEAM SECTION"}, 0, "SECTION", BeamProfileSections()},
        {"node output", {"*NODE FILE", "*NODE PRINT", "*NODE OUTPUT"}, 1, "", nodeOutput},
        {"element output", {"*EL FILE", "*EL PRINT", "*ELEMENT OUTPUT"}, 1, "", elementOutput},
        {"contact output",
         {"*CONTACT FILE", "*CONTACT PRINT", "*CONTACT OUTPUT"},
         1,
         "",
         contactOutput},
    };
}

}  // namespace

int main() {
    const KeywordActionTable& table = KeywordActions::Table();
    const std::vector<Spelling> spellings = Spellings();
    std::printf("{\n \"blocks\": [\n");
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        std::vector<std::string> keywords = KeywordsOf(DeckBlockName(block));
        for (const Spelling& s : spellings) {
            for (const std::string& k : std::vector<std::string>(keywords)) {
                if (k == s.keyword) {
                    keywords.push_back(s.spelling);
                }
            }
        }
        std::vector<std::string> parameters;
        std::set<std::string> seen;
        for (const ParameterRow& row : table.ParameterRows(block)) {
            const std::string name = abrParameterName(row.id);
            if (seen.insert(name).second) {
                parameters.push_back(name);
            }
        }
        const char* fields = table.DataLineFields(block);
        const int defines = KeywordActions::DefinedNameParameter(block);
        // *COUPLING's CONSTRAINT NAME is the block's NAME to the reader.
        const std::string definesName = defines == kNoParameter ? "null"
                                        : block == DeckBlock::Coupling
                                            ? Quoted("CONSTRAINT NAME")
                                            : Quoted(abrParameterName(defines));
        std::printf(
            "  {\"block\": %s, \"keywords\": %s, \"fields\": %s, \"dataLine\": %s, "
            "\"parameterAction\": %s, \"parameters\": %s, \"defines\": %s, "
            "\"definedAgainSaysSolver\": %s}%s\n",
            Quoted(DeckBlockName(block)).c_str(), List(keywords).c_str(),
            fields != nullptr ? Quoted(fields).c_str() : "null",
            table.HasDataLineAction(block) ? "true" : "false",
            table.HasParameterAction(block) ? "true" : "false", List(parameters).c_str(),
            definesName.c_str(), KeywordActions::SaysSolverReading(block) ? "true" : "false",
            b + 1 < kDeckBlockCount ? "," : "");
    }
    std::printf(" ],\n \"rows\": [\n");
    const std::vector<RowDeclarationRow>& rows = table.RowDeclarations();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::printf("  {\"block\": %s, \"type\": %s, \"fields\": %s}%s\n",
                    Quoted(DeckBlockName(rows[i].block)).c_str(),
                    Quoted(rows[i].typePrefix).c_str(), Quoted(rows[i].fields).c_str(),
                    i + 1 < rows.size() ? "," : "");
    }
    std::printf(" ],\n \"forms\": [\n");
    const std::vector<DocumentedForm>& forms = table.DocumentedForms();
    for (std::size_t i = 0; i < forms.size(); ++i) {
        std::printf("  {\"block\": %s, \"line\": %s, \"data\": %s, \"sameAs\": %s}%s\n",
                    Quoted(DeckBlockName(forms[i].block)).c_str(), Quoted(forms[i].line).c_str(),
                    Quoted(forms[i].data).c_str(),
                    forms[i].sameAs != nullptr ? Quoted(forms[i].sameAs).c_str() : "null",
                    i + 1 < forms.size() ? "," : "");
    }
    std::printf(" ],\n \"noted\": [\n");
    const std::vector<NotedParameterRow>& noted = table.NotedParameters();
    for (std::size_t i = 0; i < noted.size(); ++i) {
        const NotedParameterRow& row = noted[i];
        std::printf("  {\"keyword\": %s, \"name\": %s, \"value\": %s, \"why\": %s}%s\n",
                    Quoted(DeckTokenName(row.keyword)).c_str(), Quoted(row.name).c_str(),
                    row.value != nullptr ? Quoted(row.value).c_str() : "null",
                    row.why != nullptr ? Quoted(row.why).c_str() : "null",
                    i + 1 < noted.size() ? "," : "");
    }
    std::printf(" ],\n \"labels\": [\n");
    std::vector<LabelPlace> places = LabelPlaces();
    // The words of a parameter whose values the import knows (a word a value may only begin
    // with, as the word itself).
    for (const KnownValuesRow& row : table.KnownValueRows()) {
        LabelPlace place{std::string(DeckBlockName(row.block)) + " " + abrParameterName(row.id),
                         KeywordsOf(DeckBlockName(row.block)),
                         0,
                         abrParameterName(row.id),
                         {}};
        for (const KnownWord& word : KnownWords(row)) {
            place.labels.push_back(word.word);
        }
        places.push_back(place);
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const LabelPlace& p = places[i];
        std::printf(
            "  {\"table\": %s, \"keywords\": %s, \"field\": %d, \"parameter\": %s, "
            "\"labels\": %s}%s\n",
            Quoted(p.name).c_str(), List(p.keywords).c_str(), p.field,
            p.parameter.empty() ? "null" : Quoted(p.parameter).c_str(), List(p.labels).c_str(),
            i + 1 < places.size() ? "," : "");
    }
    std::printf(" ]\n}\n");
    return 0;
}
