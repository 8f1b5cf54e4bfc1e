#include "export/names/EntityNames.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "catalog/WriterSets.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementCollectorData.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/sets/GroupIterator.h"
#include "pelmor_api/sets/GroupManager.h"

namespace PelmorOrvia {

namespace {

bool breaksLine(char c) {
    return c == '\r' || c == '\n';
}

bool breaksKeywordLine(char c) {
    return c == ',' || c == '=' || breaksLine(c);
}

bool isQuoted(const std::string& name) {
    return !name.empty() && name.front() == '"' && name.back() == '"';
}

// A quoted name: the quotes stay, nothing inside may end the line or the quote.
std::string cleanQuoted(const std::string& name) {
    std::string cleaned = name;
    for (std::size_t i = 1; i + 1 < cleaned.size(); ++i) {
        if (cleaned[i] == '"' || breaksLine(cleaned[i])) {
            cleaned[i] = '_';
        }
    }
    return cleaned;
}

std::string cleanPlain(const std::string& name) {
    std::string cleaned;
    cleaned.reserve(name.size() + 6);
    for (char c : name) {
        switch (c) {
            case '"':
            case '[':
            case ']':
            case '{':
            case '}':
                break;
            case '.':
            case ':':
                cleaned += '_';
                break;
            default:
                cleaned += breaksKeywordLine(c) ? '_' : c;
        }
    }
    if ((!cleaned.empty() && cleaned.front() >= '0' && cleaned.front() <= '9') ||
        IsWriterSetName(cleaned)) {
        cleaned.insert(0, "ORVIA_");
    }
    if (!cleaned.empty() && cleaned.front() == '*') {
        cleaned.front() = '_';
    }
    return cleaned;
}

// fixEntityName's result, without its log lines.
std::string fixedQuietly(const std::string& name) {
    return name.empty() ? name : isQuoted(name) ? cleanQuoted(name) : cleanPlain(name);
}

std::string upperCase(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The deck names, upper-cased, of every named collector and every group.
std::set<std::string> takenSetNames(FeModel& model) {
    std::set<std::string> taken;
    ElemManager& elements = model.GetElemManager();
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        const std::string name = elements.GetCollector(i).GetDisplayName();
        if (!name.empty()) {
            taken.insert(upperCase(fixedQuietly(collectorSetName(name))));
        }
    }
    for (GroupIterator group(model.GetGroupManager()); !group.Done(); group.Next()) {
        taken.insert(upperCase(fixedQuietly(group.GetName())));
    }
    for (MaterialIterator material(model.GetMaterialManager()); !material.Done(); material.Next()) {
        const std::string name = material.GetName();
        if (!name.empty()) {
            taken.insert(upperCase(fixedQuietly(name)));
        }
    }
    return taken;
}

// base, or base_<k> for the first k = 1, 2, ... that reads unlike every taken name.
std::string firstFreeName(const std::set<std::string>& taken, const std::string& base) {
    std::string candidate = base;
    for (int k = 1; taken.count(upperCase(candidate)) > 0; ++k) {
        candidate = base + "_" + std::to_string(k);
    }
    return candidate;
}

// The taken names and, on top, the generated names of the unnamed element collectors.
std::set<std::string> takenWithCollectors(FeModel& model) {
    const std::set<std::string> named = takenSetNames(model);
    std::set<std::string> taken = named;
    ElemManager& elements = model.GetElemManager();
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        if (elements.GetCollector(i).GetDisplayName().empty()) {
            // As collectorElsetName names it.
            taken.insert(upperCase(firstFreeName(named, "ORVIA_ELSET_" + std::to_string(i + 1))));
        }
    }
    return taken;
}

// A name as the solvers read it: upper-cased and without blanks, unless quoted.
std::string solverReading(const std::string& name) {
    if (isQuoted(name)) {
        return name;
    }
    std::string reading;
    reading.reserve(name.size());
    for (char c : name) {
        if (c != ' ' && c != '\t') {
            reading += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return reading;
}

struct MadeNameBook {
    // Text claimed -> the name it was given.
    std::map<std::string, std::string> given;
    // The solver readings of the names given.
    std::set<std::string> readings;
};

MadeNameBook& madeNameBook() {
    static MadeNameBook book;
    return book;
}

}  // namespace

std::string madeDeckName(const std::string& text) {
    MadeNameBook& book = madeNameBook();
    const auto found = book.given.find(text);
    if (found != book.given.end()) {
        return found->second;
    }
    std::string name = text;
    for (int k = 1; book.readings.count(solverReading(name)) > 0; ++k) {
        name = text + "_" + std::to_string(k);
    }
    book.readings.insert(solverReading(name));
    book.given.emplace(text, name);
    return name;
}

void clearMadeDeckNames() {
    madeNameBook() = MadeNameBook();
}

void clearMadeDeckNames(FeModel& model) {
    clearMadeDeckNames();
    for (const std::string& name : takenWithCollectors(model)) {
        madeNameBook().readings.insert(solverReading(name));
    }
}

std::string deckSetKey(const std::string& name) {
    return upperCase(fixedQuietly(name));
}

std::string collectorElsetName(FeModel& model, int collectorIndex) {
    const std::string name = model.GetElemManager().GetCollector(collectorIndex).GetDisplayName();
    if (!name.empty()) {
        return collectorSetName(name);
    }
    return firstFreeName(takenSetNames(model), "ORVIA_ELSET_" + std::to_string(collectorIndex + 1));
}

std::string groupSetName(FeModel& model, int groupId, bool nodeSet) {
    int position = 0;
    for (GroupIterator group(model.GetGroupManager()); !group.Done(); group.Next()) {
        ++position;
        if (group.GetId() != groupId) {
            continue;
        }
        if (!group.GetName().empty()) {
            return group.GetName();
        }
        return firstFreeName(takenWithCollectors(model),
                             (nodeSet ? "ORVIA_NSET_" : "ORVIA_ELSET_") + std::to_string(position));
    }
    return std::string();
}

std::string materialDeckName(FeModel& model, const MaterialIterator& material) {
    const std::string name = material.GetName();
    if (!name.empty()) {
        return name;
    }
    return firstFreeName(takenWithCollectors(model),
                         "ORVIA_MATERIAL_" + std::to_string(material.GetIndex() + 1));
}

std::string gapElsetName(FeModel& model, int collectorIndex, const std::string& name) {
    if (!name.empty()) {
        return "ORVIA_" + name;
    }
    return firstFreeName(takenWithCollectors(model),
                         "ORVIA_GAP_" + std::to_string(collectorIndex + 1));
}

void fixEntityName(std::string& name) {
    if (name.empty()) {
        return;
    }
    std::string fixed = fixedQuietly(name);
    auto* logger = GetAbaqusLogger();
    if (fixed != name) {
        logger->Log(HostServices::Translate("      ORVIA entity name") + " " + name + " " +
                    HostServices::Translate(" has been changed to") + " " + fixed + ".");
    }
    if (fixed.size() > kDeckNameLimit) {
        logger->Log(HostServices::Translate("      Warning: ORVIA entity name") + " " + fixed +
                    " " + HostServices::Translate("is longer than 80 characters."));
    }
    name.swap(fixed);
}

void makeDeckSafe(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (breaksKeywordLine(c) || (i == 0 && c == '*')) {
            c = '_';
        }
    }
}

std::string collectorSetName(const std::string& collectorName) {
    if (!collectorName.empty() && collectorName[0] >= '0' && collectorName[0] <= '9') {
        return "ORVIA_" + collectorName;
    }
    return collectorName;
}

}  // namespace PelmorOrvia
