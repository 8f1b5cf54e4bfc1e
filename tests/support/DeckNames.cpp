#include "DeckNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace DeckNames {

namespace {

// How a keyword's name parameter defines a name.
enum class Kind {
    // Defined once.
    kOnce,
    // May be given again under the same spelling (the blocks add to one set).
    kAdds,
};

struct Definition {
    const char* keyword;
    const char* parameter;
    const char* space;
    Kind kind;
};

// Keywords and parameters as the solvers read them (upper case, no blanks).
constexpr Definition kDefinitions[] = {
    {"*NSET", "NSET", "node set", Kind::kOnce},
    {"*NODE", "NSET", "node set", Kind::kAdds},
    {"*ELSET", "ELSET", "element set", Kind::kAdds},
    {"*ELEMENT", "ELSET", "element set", Kind::kAdds},
    {"*SURFACE", "NAME", "surface", Kind::kOnce},
    {"*MATERIAL", "NAME", "material", Kind::kOnce},
    {"*AMPLITUDE", "NAME", "amplitude", Kind::kOnce},
    {"*ORIENTATION", "NAME", "orientation", Kind::kOnce},
    {"*SURFACEINTERACTION", "NAME", "interaction", Kind::kOnce},
    {"*STEP", "NAME", "step", Kind::kOnce},
    {"*GASKETBEHAVIOR", "NAME", "gasket behaviour", Kind::kOnce},
    {"*TIE", "NAME", "constraint", Kind::kOnce},
    {"*COUPLING", "CONSTRAINTNAME", "constraint", Kind::kOnce},
    {"*DISTRIBUTION", "NAME", "distribution", Kind::kOnce},
    {"*SECTIONCONTROLS", "NAME", "section controls", Kind::kOnce},
    {"*CONNECTORBEHAVIOR", "NAME", "connector behaviour", Kind::kOnce},
    {"*SOLIDSECTION", "ELSET", "section", Kind::kAdds},
    {"*SHELLSECTION", "ELSET", "section", Kind::kAdds},
    {"*MEMBRANESECTION", "ELSET", "section", Kind::kAdds},
    {"*BEAMSECTION", "ELSET", "section", Kind::kAdds},
    {"*BEAMGENERALSECTION", "ELSET", "section", Kind::kAdds},
    {"*GASKETSECTION", "ELSET", "section", Kind::kAdds},
    {"*MASS", "ELSET", "section", Kind::kAdds},
    {"*ROTARYINERTIA", "ELSET", "section", Kind::kAdds},
    {"*SPRING", "ELSET", "section", Kind::kAdds},
    {"*DASHPOT", "ELSET", "section", Kind::kAdds},
    {"*GAP", "ELSET", "section", Kind::kAdds},
};

// The longest name the solvers read.
constexpr std::size_t kLongestName = 80;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Upper case without blanks and quotes, as the strictest solver reads a keyword, a parameter
// or a name.
std::string Reading(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    std::string reading;
    for (char c : trimmed) {
        if (c != ' ' && c != '\t' && c != '"') {
            reading += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return reading;
}

// The fields of a keyword line, split at commas outside quotes.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        }
        if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

struct Seen {
    std::string spelling;
    int line;
    Kind kind;
};

}  // namespace

std::string Meetings(const std::string& deckText) {
    std::istringstream in(deckText);
    std::ostringstream meetings;
    // (namespace, reading) -> the first definition.
    std::map<std::pair<std::string, std::string>, Seen> seen;
    std::string raw;
    int number = 0;
    std::string keywordLine;
    int keywordNumber = 0;
    auto consider = [&](const std::string& text, int at) {
        const std::vector<std::string> fields = Fields(text);
        const std::string keyword = Reading(fields.front());
        for (const Definition& definition : kDefinitions) {
            if (keyword != definition.keyword) {
                continue;
            }
            for (std::size_t i = 1; i < fields.size(); ++i) {
                const std::size_t equals = fields[i].find('=');
                if (equals == std::string::npos ||
                    Reading(fields[i].substr(0, equals)) != definition.parameter) {
                    continue;
                }
                const std::string spelling = Trimmed(fields[i].substr(equals + 1));
                const std::string where = "line " + std::to_string(at) + ": " + definition.keyword +
                                          " " + definition.parameter + "=";
                if (Reading(spelling).empty()) {
                    meetings << where << spelling << " has no name\n";
                    continue;
                }
                if (spelling.size() > kLongestName) {
                    meetings << where << spelling << " is longer than " << kLongestName
                             << " characters\n";
                }
                const auto key = std::make_pair(std::string(definition.space), Reading(spelling));
                const auto [first, added] = seen.emplace(key, Seen{spelling, at, definition.kind});
                if (added) {
                    continue;
                }
                const bool again = first->second.spelling == spelling &&
                                   definition.kind == Kind::kAdds &&
                                   first->second.kind == Kind::kAdds;
                if (!again) {
                    meetings << where << spelling << " reads like the " << definition.space
                             << " of line " << first->second.line << ": " << first->second.spelling
                             << "\n";
                }
                if (definition.kind == Kind::kOnce) {
                    first->second.kind = Kind::kOnce;
                }
            }
        }
    };
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        const std::string line = Trimmed(raw);
        const bool continues = !keywordLine.empty();
        if (continues) {
            keywordLine += line;
        } else if (line.size() >= 1 && line[0] == '*' && line.compare(0, 2, "**") != 0) {
            keywordLine = line;
            keywordNumber = number;
        } else {
            continue;
        }
        if (!keywordLine.empty() && keywordLine.back() == ',') {
            continue;  // the keyword line goes on in the next line
        }
        consider(keywordLine, keywordNumber);
        keywordLine.clear();
    }
    if (!keywordLine.empty()) {
        consider(keywordLine, keywordNumber);
    }
    return meetings.str();
}

void ExpectApart(const std::string& deckPath) {
    // Only a regular file: a FIFO or a device at a deck path (tests of refused paths) is left
    // alone.
    std::error_code unknown;
    if (!std::filesystem::is_regular_file(deckPath, unknown)) {
        return;
    }
    std::ifstream in(deckPath, std::ios::binary);
    if (!in) {
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string meetings = Meetings(text.str());
    if (!meetings.empty()) {
        ADD_FAILURE() << "names the solver reads alike in " << deckPath << ":\n" << meetings;
    }
}

}  // namespace DeckNames
