#include "DeckNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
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
    {"*SOLIDSECTION", "ELSET", "section", Kind::kOnce},
    {"*SHELLSECTION", "ELSET", "section", Kind::kOnce},
    {"*MEMBRANESECTION", "ELSET", "section", Kind::kOnce},
    {"*BEAMSECTION", "ELSET", "section", Kind::kOnce},
    {"*BEAMGENERALSECTION", "ELSET", "section", Kind::kOnce},
    {"*GASKETSECTION", "ELSET", "section", Kind::kOnce},
    {"*MASS", "ELSET", "section", Kind::kOnce},
    {"*ROTARYINERTIA", "ELSET", "section", Kind::kOnce},
    {"*SPRING", "ELSET", "section", Kind::kOnce},
    {"*DASHPOT", "ELSET", "section", Kind::kOnce},
    {"*GAP", "ELSET", "section", Kind::kOnce},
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

namespace {

// Keywords whose data lines name a target in their first field, and the namespace it is read in.
struct Use {
    const char* keyword;
    const char* space;
};
constexpr Use kUses[] = {
    {"*BOUNDARY", "node set"}, {"*TEMPERATURE", "node set"}, {"*CLOAD", "node set"},
    {"*CFLUX", "node set"},    {"*CFILM", "node set"},       {"*DLOAD", "element set"},
    {"*DFLUX", "element set"}, {"*FILM", "element set"},     {"*RADIATE", "element set"},
    {"*DSLOAD", "surface"},    {"*DSFLUX", "surface"},       {"*SFILM", "surface"},
    {"*SRADIATE", "surface"},
};

bool IsNumber(const std::string& field) {
    const std::string text = Trimmed(field);
    return !text.empty() && text.find_first_not_of("0123456789+-") == std::string::npos;
}

// A keyword line joined with its continuation lines, or a data line, with its line number.
struct DeckLine {
    std::string text;
    int number;
    bool keyword;
};

std::vector<DeckLine> Lines(const std::string& deckText) {
    std::istringstream in(deckText);
    std::vector<DeckLine> lines;
    std::string raw;
    int number = 0;
    bool continues = false;
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = Trimmed(raw);
        if (line.empty() || line.compare(0, 2, "**") == 0) {
            continue;
        }
        if (continues) {
            lines.back().text += line;
        } else {
            lines.push_back({line, number, line[0] == '*'});
        }
        continues = lines.back().keyword && line.back() == ',';
    }
    return lines;
}

}  // namespace

std::string Undefined(const std::string& deckText) {
    const std::vector<DeckLine> lines = Lines(deckText);
    std::map<std::string, std::vector<std::string>> defined;
    for (const DeckLine& line : lines) {
        if (!line.keyword) {
            continue;
        }
        const std::vector<std::string> fields = Fields(line.text);
        const std::string keyword = Reading(fields.front());
        for (const Definition& definition : kDefinitions) {
            if (keyword != definition.keyword) {
                continue;
            }
            for (std::size_t i = 1; i < fields.size(); ++i) {
                const std::size_t equals = fields[i].find('=');
                if (equals != std::string::npos &&
                    Reading(fields[i].substr(0, equals)) == definition.parameter) {
                    defined[definition.space].push_back(Reading(fields[i].substr(equals + 1)));
                }
            }
        }
    }
    auto isDefined = [&](const std::string& space, const std::string& name) {
        const std::vector<std::string>& names = defined[space];
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::ostringstream undefined;
    const Use* use = nullptr;
    std::string keyword;
    for (const DeckLine& line : lines) {
        if (line.keyword) {
            keyword = Reading(Fields(line.text).front());
            use = nullptr;
            for (const Use& row : kUses) {
                use = keyword == row.keyword ? &row : use;
            }
            continue;
        }
        const std::string target = Fields(line.text).front();
        if (use == nullptr || IsNumber(target) || isDefined(use->space, Reading(target))) {
            continue;
        }
        undefined << "line " << line.number << ": " << use->keyword << " names the " << use->space
                  << " " << Trimmed(target) << ", which the deck does not define\n";
    }
    return undefined.str();
}

namespace {

// The nodes the data lines of the deck's blocks of those keywords name: the node a line names, or
// each node of the node set it names.
std::set<int> NodesNamedUnder(const std::string& deckText, const std::set<std::string>& keywords) {
    std::map<std::string, std::set<int>> sets;
    std::vector<std::string> named;
    std::set<int> held;
    std::string keyword;
    std::string set;
    bool generate = false;
    for (const DeckLine& line : Lines(deckText)) {
        const std::vector<std::string> fields = Fields(line.text);
        if (line.keyword) {
            keyword = Reading(fields.front());
            set.clear();
            generate = false;
            for (const std::string& field : fields) {
                const std::size_t equals = field.find('=');
                if (equals != std::string::npos && Reading(field.substr(0, equals)) == "NSET") {
                    set = Reading(field.substr(equals + 1));
                }
                generate = generate || Reading(field) == "GENERATE";
            }
            continue;
        }
        const auto number = [&](std::size_t at) {
            return at < fields.size() && IsNumber(fields[at]) ? std::stoi(Trimmed(fields[at])) : 0;
        };
        if (keyword == "*NSET" && generate && !set.empty()) {
            const int step = number(2) > 0 ? number(2) : 1;
            for (int id = number(0); id > 0 && id <= number(1); id += step) {
                sets[set].insert(id);
            }
        } else if ((keyword == "*NSET" || keyword == "*NODE") && !set.empty()) {
            for (std::size_t at = 0; at < (keyword == "*NODE" ? 1 : fields.size()); ++at) {
                if (number(at) > 0) {
                    sets[set].insert(number(at));
                }
            }
        } else if (keywords.count(keyword) != 0) {
            if (IsNumber(fields.front())) {
                held.insert(number(0));
            } else {
                named.push_back(Reading(fields.front()));
            }
        }
    }
    for (const std::string& name : named) {
        held.insert(sets[name].begin(), sets[name].end());
    }
    return held;
}

}  // namespace

std::set<int> HeldNodes(const std::string& deckText) {
    return NodesNamedUnder(deckText, {"*BOUNDARY", "*TEMPERATURE"});
}

std::set<int> LoadedNodes(const std::string& deckText) {
    return NodesNamedUnder(deckText, {"*CLOAD", "*CFLUX"});
}

namespace {

// The text of the deck at the path; false for a path that is not a regular file (a FIFO or a
// device at a deck path, in tests of refused paths, is left alone) or cannot be read.
bool ReadDeck(const std::string& deckPath, std::string& text) {
    std::error_code unknown;
    if (!std::filesystem::is_regular_file(deckPath, unknown)) {
        return false;
    }
    std::ifstream in(deckPath, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream read;
    read << in.rdbuf();
    text = read.str();
    return true;
}

}  // namespace

namespace {

// The value of a keyword line's parameter (as the solvers read it), empty when not given; whether
// the line gives a parameter of that name alone (GENERATE).
std::string ParameterOf(const std::vector<std::string>& fields, const char* name) {
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::size_t equals = fields[i].find('=');
        if (equals != std::string::npos && Reading(fields[i].substr(0, equals)) == name) {
            return Reading(fields[i].substr(equals + 1));
        }
    }
    return std::string();
}

bool FlagOf(const std::vector<std::string>& fields, const char* name) {
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (Reading(fields[i]) == name) {
            return true;
        }
    }
    return false;
}

int IntOf(const std::string& field) {
    return IsNumber(field) ? std::atoi(Trimmed(field).c_str()) : 0;
}

// The element sets of the deck: the elements of each (*ELEMENT blocks by their ELSET, *ELSET
// lines by id, GENERATE, or set name), nested sets expanded.
class ElementSets {
  public:
    void AddIds(const std::string& set, int first, int last, int step) {
        for (int id = first; id <= last && step > 0 && ids_[set].size() < kMostIds; id += step) {
            ids_[set].push_back(id);
        }
    }
    void AddSet(const std::string& set, const std::string& member) {
        nested_[set].push_back(member);
    }
    std::set<int> Members(const std::string& set) const {
        std::set<int> members;
        std::set<std::string> seen;
        Collect(set, members, seen);
        return members;
    }

  private:
    static constexpr std::size_t kMostIds = 1000000;
    void Collect(const std::string& set, std::set<int>& members,
                 std::set<std::string>& seen) const {
        if (!seen.insert(set).second) {
            return;
        }
        const auto ids = ids_.find(set);
        if (ids != ids_.end()) {
            members.insert(ids->second.begin(), ids->second.end());
        }
        const auto nested = nested_.find(set);
        if (nested != nested_.end()) {
            for (const std::string& member : nested->second) {
                Collect(member, members, seen);
            }
        }
    }
    std::map<std::string, std::vector<int>> ids_;
    std::map<std::string, std::vector<std::string>> nested_;
};

}  // namespace

namespace {

// Each element a later section meets an earlier one on: the element and the line that says so.
std::vector<std::pair<int, std::string>> SecondSections(const std::string& deckText) {
    struct Section {
        std::string keyword;
        std::string set;
        int line;
    };
    std::vector<Section> sections;
    ElementSets sets;
    enum class Block { kOther, kElement, kElset, kGenerate } block = Block::kOther;
    std::string set;
    bool continued = false;
    for (const DeckLine& line : Lines(deckText)) {
        const std::vector<std::string> fields = Fields(line.text);
        if (line.keyword) {
            const std::string keyword = Reading(fields.front());
            set = ParameterOf(fields, "ELSET");
            block = keyword == "*ELEMENT" ? Block::kElement
                    : keyword == "*ELSET"
                        ? (FlagOf(fields, "GENERATE") ? Block::kGenerate : Block::kElset)
                        : Block::kOther;
            continued = false;
            for (const Definition& definition : kDefinitions) {
                if (keyword == definition.keyword && std::string(definition.space) == "section" &&
                    !set.empty()) {
                    sections.push_back({definition.keyword, set, line.number});
                }
            }
            continue;
        }
        if (block == Block::kElement) {
            // An element's nodes may go on over lines that end in a comma.
            if (!continued && !set.empty()) {
                const int id = IntOf(fields.front());
                sets.AddIds(set, id, id, 1);
            }
            continued = line.text.back() == ',';
        } else if (block == Block::kGenerate && fields.size() >= 2) {
            const int step =
                fields.size() >= 3 && !Trimmed(fields[2]).empty() ? IntOf(fields[2]) : 1;
            sets.AddIds(set, IntOf(fields[0]), IntOf(fields[1]), step);
        } else if (block == Block::kElset) {
            for (const std::string& field : fields) {
                if (IsNumber(field)) {
                    sets.AddIds(set, IntOf(field), IntOf(field), 1);
                } else if (!Reading(field).empty()) {
                    sets.AddSet(set, Reading(field));
                }
            }
        }
    }
    std::vector<std::pair<int, std::string>> twice;
    std::map<int, std::size_t> owner;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        for (const int id : sets.Members(sections[k].set)) {
            const auto [first, added] = owner.emplace(id, k);
            if (added || first->second == k) {
                continue;
            }
            const Section& earlier = sections[first->second];
            std::ostringstream line;
            line << "line " << sections[k].line << ": " << sections[k].keyword
                 << " ELSET=" << sections[k].set << " gives element " << id
                 << " a second section: " << earlier.keyword << " ELSET=" << earlier.set
                 << " of line " << earlier.line << "\n";
            twice.emplace_back(id, line.str());
        }
    }
    return twice;
}

}  // namespace

std::string SectionedTwice(const std::string& deckText, const std::string& sourceText) {
    std::set<int> given;
    for (const auto& [id, line] : SecondSections(sourceText)) {
        given.insert(id);
    }
    std::string twice;
    std::set<std::string> named;
    for (const auto& [id, line] : SecondSections(deckText)) {
        // One line for each pair of sections (the first element they meet on).
        const std::string pair = line.substr(0, line.find(" gives element ")) +
                                 line.substr(line.find(" a second section: "));
        if (given.count(id) == 0 && named.insert(pair).second) {
            twice += line;
        }
    }
    return twice;
}

void ExpectSectionedOnce(const std::string& deckPath, const std::string& sourcePath) {
    std::string text;
    if (!ReadDeck(deckPath, text)) {
        return;
    }
    std::string source;
    if (!sourcePath.empty() && !ReadDeck(sourcePath, source)) {
        source.clear();
    }
    const std::string twice = SectionedTwice(text, source);
    if (!twice.empty()) {
        ADD_FAILURE() << "elements with two sections in " << deckPath << ":\n" << twice;
    }
}

void ExpectDefined(const std::string& deckPath) {
    std::string text;
    if (!ReadDeck(deckPath, text)) {
        return;
    }
    const std::string undefined = Undefined(text);
    if (!undefined.empty()) {
        ADD_FAILURE() << "sets named but not defined in " << deckPath << ":\n" << undefined;
    }
}

void ExpectApart(const std::string& deckPath) {
    std::string text;
    if (!ReadDeck(deckPath, text)) {
        return;
    }
    const std::string meetings = Meetings(text);
    if (!meetings.empty()) {
        ADD_FAILURE() << "names the solver reads alike in " << deckPath << ":\n" << meetings;
    }
}

}  // namespace DeckNames
