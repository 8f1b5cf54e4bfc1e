#include "export/output/abqOutputRequest.h"

#include <map>
#include <string>
#include <vector>

#include "catalog/WriterSets.h"
#include "export/deck/DeckText.h"
#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

namespace {

using R = abqOutputRequest;

// The deck names of the keys, by Key.
constexpr const char* kKeyNames[R::kKeyCount] = {
    "S",      "MISESMAX", "TSHR",    "CTSHR", "CFAILURE", "VS",      "PS",    "E",
    "VE",     "PE",       "EE",      "IE",    "THE",      "NE",      "LE",    "SE",
    "VEEQ",   "PEEQ",     "PEEQMAX", "PEMAG", "SSAVG",    "U",       "UT",    "UR",
    "V",      "VT",       "VR",      "RF",    "RT",       "RM",      "SF",    "TF",
    "TRSHR",  "TRNOR",    "CF",      "ELEN",  "ENER",     "CSTRESS", "CDISP", "CDSTRESS",
    "CFORCE", "CNAREA",   "CSTATUS", "NT",    "HFL",      "RFL",     "TEMP"};

// How a group's keys are laid out under its keyword line.
enum class Layout {
    kList,        // " S, TSHR\n"
    kOnePerLine,  // " SE\n SF\n"
    kEnergy,      // " ELEN,\n ENER\n"
};

struct KeyGroup {
    int selector;
    int slot;
    std::vector<R::Key> keys;
    Layout layout;
    bool withPosition;
};

const std::vector<KeyGroup> kStructuralNodeGroups = {
    {2, 2, {R::U, R::UT, R::UR, R::V, R::VT, R::VR}, Layout::kList, false},
    {3, 3, {R::RF, R::RT, R::RM, R::TF, R::CF}, Layout::kList, false},
};
const std::vector<KeyGroup> kThermalNodeGroups = {
    {0, 0, {R::NT, R::RFL}, Layout::kList, false},
};
const std::vector<KeyGroup> kStructuralElementGroups = {
    {0, 0, {R::S, R::MISESMAX, R::TSHR, R::CTSHR, R::CFAILURE, R::VS, R::PS}, Layout::kList, true},
    {1,
     1,
     {R::E, R::VE, R::PE, R::EE, R::IE, R::THE, R::NE, R::LE, R::VEEQ, R::PEEQ, R::PEEQMAX,
      R::PEMAG, R::TRSHR, R::TRNOR},
     Layout::kList,
     true},
    {1, 1, {R::SE, R::SF, R::SSAVG}, Layout::kOnePerLine, true},
    {5, 6, {R::ELEN, R::ENER}, Layout::kEnergy, false},
};
const std::vector<KeyGroup> kThermalElementGroups = {
    {0, 0, {R::TEMP, R::HFL}, Layout::kList, true},
};
const std::vector<R::Key> kContactKeys = {R::CSTRESS, R::CDISP,  R::CDSTRESS,
                                          R::CFORCE,  R::CNAREA, R::CSTATUS};
// In the written order, so a deck read back writes its request again as it stands.
const std::vector<R::Key> kContactDefaultKeys = {R::CSTRESS, R::CDISP};

// The element database fallback line names the energy group's set (structural) or the thermal
// set; the structural node fallback names none.
constexpr int kEnergySelector = 5;
constexpr int kEnergySlot = 6;
constexpr int kContactSelector = 4;
constexpr int kMasterSlot = 4;
constexpr int kSlaveSlot = 5;
constexpr int kContactSurfaces = 2;
constexpr int kContactNodeSet = 3;

const char* const kNodeKeywords[] = {"*NODE PRINT", "*NODE FILE", "*NODE OUTPUT"};
const char* const kElementKeywords[] = {"*EL PRINT", "*EL FILE", "*ELEMENT OUTPUT"};
const char* const kContactKeywords[] = {"*CONTACT PRINT", "*CONTACT FILE", "*CONTACT OUTPUT"};
constexpr const char* kPrintTexts[] = {", ADAPTIVE MESH=YES", ", CONTACT=YES", ", MODEL CHANGE=YES",
                                       ", PLASTICITY=YES",    ", RESIDUAL=NO", ",  SOLVE=YES"};

// The POSITION name of a position code (1 to 3); other codes have none.
const char* positionName(int position) {
    static const char* const kNames[] = {"CENTROIDAL", "AVERAGED AT NODES", "NODES"};
    return position >= 1 && position <= 3 ? kNames[position - 1] : nullptr;
}

// A host section-point line as one data line: line breaks become blanks, and a '*' in front of
// everything but blanks (which would start a keyword line) becomes '_'.
std::string dataLine(const std::string& text) {
    std::string line = OneLine(text);
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos && line[first] == '*') {
        line[first] = '_';
    }
    return line;
}

void writeOutputLine(const R& request, wabDeck& deck) {
    deck.writeText(request.fieldOrHistory == 0 ? "*OUTPUT, FIELD\n" : "*OUTPUT, HISTORY\n");
}

// The totals parameter of a print line: 1 asks for the totals beside the values, 2 for the totals
// alone.
const char* totals(int held) {
    return held == 1 ? ", TOTALS=YES" : held == 2 ? ", TOTALS=ONLY" : "";
}

// The blocks of one output kind of one request.
class KindWriter {
  public:
    KindWriter(const R& request, wabDeck& deck, int kind)
        : request(request), deck(deck), kind(kind) {}

    void nodeBlocks() {
        const auto& groups = request.thermal() ? kThermalNodeGroups : kStructuralNodeGroups;
        bool anySelected = false;
        for (const KeyGroup& group : groups) {
            const std::vector<R::Key> keys = selected(group.keys);
            if (keys.empty()) {
                continue;
            }
            anySelected = true;
            if (request.leftOut[group.selector] != 0) {
                continue;
            }
            deck.writeText(keyword(kNodeKeywords));
            if (kind == R::kResultsFile && request.directions != 0) {
                deck.writeText(", GLOBAL=NO");
            }
            setParameter(", NSET=", group.selector, group.slot);
            if (kind == R::kDatabase) {
                variable();
            } else {
                deck.writeText(totals(request.datTotal));
                deck.writeText(request.datSummary == 1 ? ", SUMMARY=NO" : "");
                frequency();
                deck.writeText("\n");
            }
            if (listsKeys()) {
                keyList(keys);
            }
        }
        if (kind == R::kDatabase && request.variableMode != 2 && !anySelected) {
            // Thermal: the thermal set; structural: the whole model.
            if (request.thermal() && request.leftOut[0] != 0) {
                return;
            }
            deck.writeText("*NODE OUTPUT");
            if (request.thermal()) {
                setParameter(", NSET=", 0, 0);
            }
            variable();
        }
    }

    // The contact block of this kind, when the model has contact.
    void contactBlockOfModel() {
        if (!request.thermal() && request.contactCount > 0 &&
            request.leftOut[kContactSelector] == 0) {
            contactBlock();
        }
    }

    void elementBlocks(const char* sectionPointLine) {
        const auto& groups = request.thermal() ? kThermalElementGroups : kStructuralElementGroups;
        bool anySelected = false;
        for (const KeyGroup& group : groups) {
            const std::vector<R::Key> keys = selected(group.keys);
            if (keys.empty()) {
                continue;
            }
            anySelected = true;
            if (request.leftOut[group.selector] != 0) {
                continue;
            }
            elementKeywordLine(group.selector, group.slot, group.withPosition);
            if (request.sectionPoints != 0 && sectionPointLine != nullptr) {
                deck.writeText(sectionPointLine).writeText("\n");
            }
            if (listsKeys()) {
                groupKeys(keys, group.layout);
            }
        }
        if (kind == R::kDatabase && request.variableMode != 2 && !anySelected) {
            const int selector = request.thermal() ? 0 : kEnergySelector;
            const int slot = request.thermal() ? 0 : kEnergySlot;
            if (request.leftOut[selector] == 0) {
                elementKeywordLine(selector, slot, true);
            }
        }
        contactBlockOfModel();
    }

  private:
    const char* keyword(const char* const (&keywords)[3]) const { return keywords[kind - 1]; }
    bool listsKeys() const { return kind != R::kDatabase || request.variableMode == 2; }

    std::vector<R::Key> selected(const std::vector<R::Key>& keys) const {
        std::vector<R::Key> chosen;
        for (R::Key key : keys) {
            if (request.hasKey(key)) {
                chosen.push_back(key);
            }
        }
        return chosen;
    }

    void frequency() {
        if (request.frequency == 1) {
            deck.writeText(", FREQUENCY=1");
        } else {
            deck.writeText(", FREQUENCY=").writeInt(request.frequency);
        }
    }

    void variable() {
        static const char* const kTexts[] = {", VARIABLE=ALL\n", ", VARIABLE=PRESELECT\n"};
        const int mode = request.variableMode;
        deck.writeText(mode == 0 || mode == 1 ? kTexts[mode] : "\n");
    }

    // A data-file line on the whole model names the writer's set of every node or element
    // (NALL, EALL): the solvers that print only the sets a request names print it too.
    void setParameter(const char* parameter, int selector, int slot) {
        if (request.selectors[selector] != R::kWholeModel) {
            deck.writeText(parameter).writeString(request.setNames[slot]);
        } else if (kind == R::kDataFile) {
            const bool nodes = std::string(parameter) == ", NSET=";
            deck.writeText(parameter).writeText(nodes ? kAllNodesSetName : kAllElementsSetName);
        }
    }

    void elementKeywordLine(int selector, int slot, bool withPosition) {
        deck.writeText(keyword(kElementKeywords));
        if (kind == R::kResultsFile && request.directions != 0) {
            deck.writeText(", DIRECTIONS=YES");
        }
        setParameter(", ELSET=", selector, slot);
        const char* position = withPosition ? positionName(request.position) : nullptr;
        if (kind == R::kDatabase) {
            if (position != nullptr) {
                deck.writeText(", POSITION=").writeText(position);
            }
            variable();
            return;
        }
        if (kind == R::kDataFile) {
            deck.writeText(totals(request.elDatTotal));
        }
        frequency();
        if (position != nullptr) {
            deck.writeText(", POSITION=").writeText(position).writeText(" ");
        }
        deck.writeText("\n");
    }

    // MISESMAX and the two traction keys stay out of some kinds.
    bool skipped(R::Key key) const {
        if (key == R::MISESMAX) {
            return kind != R::kDatabase || request.fieldOrHistory != 0;
        }
        return (key == R::TRSHR || key == R::TRNOR) && kind != R::kDatabase;
    }

    // A skipped MISESMAX keeps its comma; skipped traction keys drop theirs.
    void keyList(const std::vector<R::Key>& keys) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const bool last = i + 1 == keys.size();
            if (!skipped(keys[i])) {
                deck.writeText(" ").writeText(kKeyNames[keys[i]]).writeText(last ? "" : ",");
            } else if (keys[i] == R::MISESMAX && !last) {
                deck.writeText(",");
            }
        }
        deck.writeText("\n");
    }

    void groupKeys(const std::vector<R::Key>& keys, Layout layout) {
        if (layout == Layout::kList) {
            keyList(keys);
            return;
        }
        const char* separator = layout == Layout::kEnergy ? ",\n" : "\n";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            deck.writeText(" ").writeText(kKeyNames[keys[i]]);
            deck.writeText(i + 1 == keys.size() ? "\n" : separator);
        }
    }

    void contactBlock() {
        std::vector<R::Key> keys = selected(kContactKeys);
        if (keys.empty()) {
            keys = kContactDefaultKeys;
        }
        deck.writeText(keyword(kContactKeywords));
        const int selector = request.selectors[kContactSelector];
        if (selector == kContactSurfaces) {
            deck.writeText(", MASTER=").writeString(request.setNames[kMasterSlot]);
            deck.writeText(", SLAVE=").writeString(request.setNames[kSlaveSlot]);
        } else if (selector == kContactNodeSet) {
            deck.writeText(", NSET=").writeString(request.setNames[kMasterSlot]);
        }
        if (kind == R::kDatabase) {
            variable();
            if (request.variableMode != 2) {
                return;
            }
        } else {
            frequency();
            deck.writeText("\n");
        }
        keyList(keys);
    }

    const R& request;
    wabDeck& deck;
    int kind;
};

// The POSITION names of the held requests' codes (1 to 4).
const char* requestPositionName(int position) {
    static const char* const kNames[] = {"CENTROIDAL", "AVERAGED AT NODES", "NODES",
                                         "INTEGRATION POINTS"};
    return position >= 1 && position <= 4 ? kNames[position - 1] : nullptr;
}

// A held node or element request's keyword line.
void writeHeldNodeOrElementLine(const R::Request& held, bool element, int kind, wabDeck& deck) {
    deck.writeText(element ? kElementKeywords[kind - 1] : kNodeKeywords[kind - 1]);
    if (kind == R::kResultsFile && (held.options & 1) != 0) {
        deck.writeText(element ? ", DIRECTIONS=YES" : ", GLOBAL=NO");
    }
    const char* parameter = element ? ", ELSET=" : ", NSET=";
    if (!held.set.empty()) {
        deck.writeText(parameter).writeString(held.set);
    } else if (kind == R::kDataFile) {
        deck.writeText(parameter).writeText(element ? kAllElementsSetName : kAllNodesSetName);
    }
    if (kind != R::kDatabase) {
        deck.writeText(totals(held.totals));
        if (!element && (held.options & 2) != 0) {
            deck.writeText(", SUMMARY=NO");
        }
    }
    if (held.frequency >= 0) {
        deck.writeText(", FREQUENCY=").writeInt(held.frequency);
    }
    const char* position = element ? requestPositionName(held.position) : nullptr;
    if (position != nullptr) {
        deck.writeText(", POSITION=").writeText(position);
    }
    deck.writeText("\n");
}

// A held contact request's keyword line: its node set, or the step's contact pair (set slots 4
// and 5), and its frequency.
void writeHeldContactLine(const R& step, const R::Request& held, int kind, wabDeck& deck) {
    deck.writeText(kContactKeywords[kind - 1]);
    if (!held.set.empty()) {
        deck.writeText(", NSET=").writeString(held.set);
    }
    if ((held.options & R::kOnThePair) != 0 &&
        step.selectors[kContactSelector] == kContactSurfaces) {
        deck.writeText(", MASTER=").writeString(step.setNames[kMasterSlot]);
        deck.writeText(", SLAVE=").writeString(step.setNames[kSlaveSlot]);
    }
    if (held.frequency >= 0) {
        deck.writeText(", FREQUENCY=").writeInt(held.frequency);
    }
    deck.writeText("\n");
}

// One held request as its keyword line and its variables' line. A node or element request on
// the whole model names the writer's set of every node or element in the data file (ccx prints
// no such request without a set) and none in the other files; a contact request without a set
// is on every contact pair.
void writeHeldRequest(const R& step, const R::Request& held, wabDeck& deck) {
    const bool element = R::isElementKeyword(held.keyword);
    const int kind = (held.keyword - 1) % 3 + 1;
    if (R::isContactKeyword(held.keyword)) {
        writeHeldContactLine(step, held, kind, deck);
    } else {
        writeHeldNodeOrElementLine(held, element, kind, deck);
    }
    for (std::size_t i = 0; i < held.keys.size(); ++i) {
        deck.writeText(i == 0 ? " " : ", ").writeText(kKeyNames[held.keys[i]]);
    }
    deck.writeText("\n");
}

}  // namespace

const char* abqOutputRequest::keyName(Key key) {
    return kKeyNames[key];
}

bool abqOutputRequest::keyOf(const std::string& name, Key& key) {
    static const std::map<std::string, Key> kKeys = [] {
        std::map<std::string, Key> keys;
        for (int k = 0; k < kKeyCount; ++k) {
            keys.emplace(kKeyNames[k], static_cast<Key>(k));
        }
        return keys;
    }();
    const auto found = kKeys.find(name);
    if (found == kKeys.end()) {
        return false;
    }
    key = found->second;
    return true;
}

int abqOutputRequest::writeEachRequest(wabDeck& deck) {
    bool underOutput = false;  // the last block written stands under an *OUTPUT line
    for (const Request& held : requests) {
        const bool database = (held.keyword - 1) % 3 + 1 == kDatabase;
        if (database && !underOutput) {
            writeOutputLine(*this, deck);
        }
        underOutput = database;
        writeHeldRequest(*this, held, deck);
    }
    return 0;
}

void abqOutputRequest::setSetName(int slot, const std::string& name) {
    setNames.at(static_cast<std::size_t>(slot)) = name;
}

int abqOutputRequest::writeNodeOutput(wabDeck& deck, int kind) {
    KindWriter(*this, deck, kind).nodeBlocks();
    return 0;
}

int abqOutputRequest::writeElementOutput(wabDeck& deck, int kind, const char* sectionPointLine) {
    KindWriter(*this, deck, kind).elementBlocks(sectionPointLine);
    return 0;
}

int abqOutputRequest::writePrint(wabDeck& deck) {
    deck.writeText("*PRINT");
    for (std::size_t i = 0; i < printFlags.size(); ++i) {
        deck.writeText(printFlags[i] == 1 ? kPrintTexts[i] : "");
    }
    deck.writeText("\n");
    return 0;
}

int abqOutputRequest::wabFormat(wabDeck& deck) {
    if (defined == 0) {
        return 0;
    }
    sectionPoints = 0;
    if (eachRequest != 0) {
        writeEachRequest(deck);
        if (printToggle != 0) {
            writePrint(deck);
        }
        return 0;
    }
    struct Kind {
        unsigned char R::*on;
        int kind;
        const char* off;
    };
    static const Kind kKinds[] = {
        {&R::dat, kDataFile, "*EL PRINT\n*NODE PRINT\n"},
        {&R::fil, kResultsFile, "*EL FILE\n*NODE FILE\n"},
        {&R::odb, kDatabase, "*OUTPUT, DIAGNOSTICS=NO\n"},
    };
    for (const Kind& k : kKinds) {
        if (this->*k.on == 0) {
            deck.writeText(k.off);
            continue;
        }
        if (k.kind == kDatabase) {
            writeOutputLine(*this, deck);
        }
        writeNodeOutput(deck, k.kind);
        writeElementOutput(deck, k.kind, nullptr);
    }
    if (printToggle != 0) {
        writePrint(deck);
    }
    return 0;
}

int abqOutputRequest::wabFormatSectionPoints(int /*count*/, wabDeck& deck) {
    if (defined == 0) {
        return 0;
    }
    if (eachRequest != 0) {
        // The held requests carry no section-point lines: each solver prints at its own points.
        return wabFormat(deck);
    }
    const bool numbered =
        sectionPoints == 0 || sectionPointLines.empty() || sectionPointLines.front() == "ALL";
    if (numbered) {
        // CalculiX refuses a line of section-point numbers (it reads them as output labels and
        // stops), so a request of every section point goes out without one: the element blocks
        // once, each solver printing at its own points.
        sectionPoints = 1;
        if (dat != 0) {
            writeElementOutput(deck, kDataFile, nullptr);
        }
        if (fil != 0) {
            writeElementOutput(deck, kResultsFile, nullptr);
        }
        if (odb != 0) {
            writeOutputLine(*this, deck);
            writeElementOutput(deck, kDatabase, nullptr);
        }
    } else {
        for (std::size_t i = 0; i < sectionPointLines.size(); ++i) {
            const std::string line = dataLine(sectionPointLines[i]);
            if (dat != 0) {
                writeElementOutput(deck, kDataFile, line.c_str());
            }
            if (fil != 0) {
                writeElementOutput(deck, kResultsFile, line.c_str());
            }
            if (odb != 0) {
                if (i == 0) {
                    writeOutputLine(*this, deck);
                }
                writeElementOutput(deck, kDatabase, line.c_str());
            }
        }
    }
    if (dat != 0) {
        writeNodeOutput(deck, kDataFile);
    }
    if (fil != 0) {
        writeNodeOutput(deck, kResultsFile);
    }
    if (odb != 0) {
        writeOutputLine(*this, deck);
        writeNodeOutput(deck, kDatabase);
    }
    return 0;
}

}  // namespace PelmorOrvia
