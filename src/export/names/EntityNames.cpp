#include "export/names/EntityNames.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "catalog/WriterSets.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/base/DeckNameReading.h"
#include "pelmor_api/csys/Csys.h"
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
    // The solvers read a name without its quotes: one that then reads as a set of the writer's
    // own takes the prefix inside them.
    if (cleaned.size() >= 2 && IsWriterSetName(cleaned.substr(1, cleaned.size() - 2))) {
        cleaned.insert(1, "ORVIA_");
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

// A name the writer gives as it stands, but for a plain name that begins with a digit: the
// solvers read a name only from a letter, so it gets the prefix fixEntityName gives host names
// ("1Glue": "ORVIA_1Glue").
std::string letterFirst(const std::string& text) {
    return !text.empty() && !isQuoted(text) && text.front() >= '0' && text.front() <= '9'
               ? "ORVIA_" + text
               : text;
}

// How a name of the host or the writer is written: a host name through fixEntityName.
std::string deckForm(const std::string& text, bool hostForm) {
    return hostForm ? fixedQuietly(text) : letterFirst(text);
}

std::string collectorIdentity(int index) {
    return "collector:" + std::to_string(index);
}

// A named group's node set and element set share its name (they never meet in the solvers); an
// unnamed group's two sets have two generated names.
std::string groupIdentity(int groupId, bool nodeSet, bool named) {
    return "group:" + std::to_string(groupId) + (named ? "" : nodeSet ? ":n" : ":e");
}

std::string propertyIdentity(int propertyId) {
    return "property:" + std::to_string(propertyId);
}

std::string materialIdentity(int index) {
    return "material:" + std::to_string(index);
}

DeckNameBooks& books(wabDeck& deck) {
    return deck.book<DeckNameBooks>();
}

// The model's groups by id, each group's identity among the sets' names with them: a named
// group's is the collector's whose set is spelt as the group is (the group adds to that
// collector's set, as the solvers append a set's blocks: a deck read back has both), else the
// group's own; a group spelt as an earlier group is a set of its own. The first group of an id
// answers for it.
void keyGroups(DeckNameBooks& all, FeModel& model) {
    std::unordered_map<std::string, int> collectorForms;
    ElemManager& elements = model.GetElemManager();
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        collectorForms.emplace(
            fixedQuietly(collectorSetName(elements.GetCollector(i).GetDisplayName())), i);
    }
    std::unordered_set<std::string> groupForms;
    int position = 0;
    for (GroupIterator group(model.GetGroupManager()); !group.Done(); group.Next()) {
        ++position;
        std::string form = fixedQuietly(group.GetName());
        if (all.groups.count(group.GetId()) == 0) {
            DeckNameBooks::GroupEntry& entry = all.groups[group.GetId()];
            entry.position = position;
            entry.name = group.GetName();
            const auto collector = collectorForms.find(form);
            entry.namedIdentity = groupForms.count(form) != 0 || collector == collectorForms.end()
                                      ? groupIdentity(group.GetId(), true, true)
                                      : collectorIdentity(collector->second);
        }
        if (readsAsName(group.GetName())) {
            all.namedGroupForms.emplace(form, group.GetId());
        }
        groupForms.insert(std::move(form));
    }
}

}  // namespace

std::string deckNameReading(const std::string& name) {
    return DeckNameReading(name);
}

bool readsAsName(const std::string& name) {
    return !deckNameReading(fixedQuietly(name)).empty();
}

void DeckNameBook::reserve(const std::string& identity, const std::string& text, bool hostForm) {
    const std::string reading = deckNameReading(deckForm(text, hostForm));
    if (!reading.empty()) {
        owners_.emplace(reading, identity);
    }
}

namespace {

// The text with "_<k>" after it (inside the quotes of a quoted name); k 0 leaves it as it is.
std::string withSuffix(const std::string& text, int k) {
    if (k == 0) {
        return text;
    }
    const std::string suffix = "_" + std::to_string(k);
    if (isQuoted(text) && text.size() >= 2) {
        return text.substr(0, text.size() - 1) + suffix + "\"";
    }
    return text + suffix;
}

// A deck form longer than the solvers read, cut so that "_<k>" ends it within kDeckNameLimit
// characters (a quoted one keeps its closing quote).
std::string shortened(const std::string& form, int k) {
    const std::string suffix = "_" + std::to_string(k);
    const bool quoted = isQuoted(form);
    const std::size_t keep = kDeckNameLimit - suffix.size() - (quoted ? 1 : 0);
    return form.substr(0, keep) + suffix + (quoted ? "\"" : "");
}

}  // namespace

std::string DeckNameBook::claim(const std::string& identity, const std::string& asked,
                                bool hostForm) {
    const auto known = given_.find(identity);
    if (known != given_.end()) {
        return known->second;
    }
    // A text the solvers would read as no name gets the book's made name (a text the writer
    // gives is read as strictly as a host name: brackets, blanks and quotes alone name nothing).
    const bool named = readsAsName(asked);
    const std::string text = !named ? unnamed_ : hostForm ? asked : letterFirst(asked);
    const auto owner = [&](const std::string& candidate) {
        return owners_.emplace(deckNameReading(deckForm(candidate, hostForm)), identity)
            .first->second;
    };
    // The k-th candidate: the text itself (k 0), then with "_<k>"; a deck form longer than the
    // solvers read is cut to fit its suffix (the cut form is a deck form already, which
    // fixEntityName leaves as it is).
    const std::string form = deckForm(text, hostForm);
    const auto candidate = [&](int k) {
        if (form.size() > kDeckNameLimit) {
            return shortened(form, k == 0 ? 1 : k);
        }
        const std::string plain = withSuffix(text, k);
        return deckForm(plain, hostForm).size() > kDeckNameLimit ? shortened(form, k) : plain;
    };
    int k = form.size() > kDeckNameLimit ? 1 : 0;
    std::string name = candidate(k);
    while (owner(name) != identity) {
        name = candidate(++k);
    }
    if (form.size() > kDeckNameLimit) {
        GetAbaqusLogger()->Log(
            HostServices::Translate("      ORVIA entity name") + " " + text + " " +
            HostServices::Translate("is longer than 80 characters; written as") + " " + name + ".");
    }
    given_.emplace(identity, name);
    return name;
}

const std::string* DeckNameBook::given(const std::string& identity) const {
    const auto known = given_.find(identity);
    return known == given_.end() ? nullptr : &known->second;
}

bool DeckNameBook::takenByOther(const std::string& identity, const std::string& text,
                                bool hostForm) const {
    const auto owner = owners_.find(deckNameReading(deckForm(text, hostForm)));
    return owner != owners_.end() && owner->second != identity;
}

void DeckNameBook::clear() {
    given_.clear();
    owners_.clear();
}

DeckNameBook& deckNameBook(wabDeck& deck, DeckNameSpace space) {
    DeckNameBooks& all = books(deck);
    switch (space) {
        case DeckNameSpace::kMaterials:
            return all.materials;
        case DeckNameSpace::kSteps:
            return all.steps;
        case DeckNameSpace::kOrientations:
            return all.orientations;
        case DeckNameSpace::kAmplitudes:
            return all.amplitudes;
        case DeckNameSpace::kConstraints:
            return all.constraints;
        case DeckNameSpace::kInteractions:
            return all.interactions;
        case DeckNameSpace::kFilmProperties:
            return all.filmProperties;
        case DeckNameSpace::kSets:
        case DeckNameSpace::kCount:
            break;
    }
    return all.sets;
}

std::string madeDeckName(wabDeck& deck, const std::string& text) {
    return books(deck).sets.claim("made:" + text, text, false);
}

std::string orientationDeckName(wabDeck& deck, int number) {
    return orientationDeckName(deck, "number:" + std::to_string(number),
                               "Orientation" + std::to_string(number));
}

std::string orientationDeckName(wabDeck& deck, const std::string& identity,
                                const std::string& text) {
    return books(deck).orientations.claim(identity, text, false);
}

std::string csysOrientationName(wabDeck& deck, const Csys& csys, int label) {
    return orientationDeckName(deck, "system:" + std::to_string(label),
                               deckNamePart(csys.GetName(), kMadeCsysName));
}

std::string deckNamePart(const std::string& hostName, const char* stand) {
    if (!readsAsName(hostName)) {
        return stand;
    }
    std::string part = hostName;
    makeDeckSafe(part);
    return part;
}

std::string newMadeDeckName(wabDeck& deck, const std::string& text) {
    DeckNameBooks& all = books(deck);
    return all.sets.claim("single:" + std::to_string(++all.single), text, false);
}

namespace {

// Reserves the readings of the model's own names (its collectors', groups' and materials'), in the
// model's order, once per model: the first to read so owns the reading.
void reserveHostNames(wabDeck& deck, FeModel& model) {
    DeckNameBooks& all = books(deck);
    if (all.model == &model) {
        return;
    }
    all.model = &model;
    DeckNameBook& sets = all.sets;
    ElemManager& elements = model.GetElemManager();
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        const std::string name = collectorSetName(elements.GetCollector(i).GetDisplayName());
        if (readsAsName(name)) {
            sets.reserve(collectorIdentity(i), name, true);
        }
    }
    keyGroups(all, model);
    for (GroupIterator group(model.GetGroupManager()); !group.Done(); group.Next()) {
        if (readsAsName(group.GetName())) {
            sets.reserve(all.groups.at(group.GetId()).namedIdentity, group.GetName(), true);
        }
    }
    for (MaterialIterator material(model.GetMaterialManager()); !material.Done(); material.Next()) {
        if (readsAsName(material.GetName())) {
            all.materials.reserve(materialIdentity(material.GetIndex()), material.GetName(), true);
        }
    }
}

}  // namespace

void clearMadeDeckNames(wabDeck& deck) {
    books(deck) = DeckNameBooks();
    FeModel& model = *deck.model;
    reserveHostNames(deck, model);
    // Every name is given in the model's order, so a deck's names never depend on the order the
    // writers ask in.
    ElemManager& elements = model.GetElemManager();
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        collectorElsetName(deck, model, i);
    }
    for (GroupIterator group(model.GetGroupManager()); !group.Done(); group.Next()) {
        groupSetName(deck, model, group.GetId(), true);
        groupSetName(deck, model, group.GetId(), false);
    }
    for (MaterialIterator material(model.GetMaterialManager()); !material.Done(); material.Next()) {
        materialDeckName(deck, model, material);
    }
}

std::string deckSetKey(const std::string& name) {
    return deckNameReading(fixedQuietly(name));
}

std::string collectorElsetName(wabDeck& deck, FeModel& model, int collectorIndex) {
    reserveHostNames(deck, model);
    const std::string name =
        collectorSetName(model.GetElemManager().GetCollector(collectorIndex).GetDisplayName());
    return books(deck).sets.claim(
        collectorIdentity(collectorIndex),
        readsAsName(name) ? name : "ORVIA_ELSET_" + std::to_string(collectorIndex + 1), true);
}

std::string groupSetName(wabDeck& deck, FeModel& model, int groupId, bool nodeSet) {
    reserveHostNames(deck, model);
    DeckNameBooks& all = books(deck);
    const auto found = all.groups.find(groupId);
    if (found == all.groups.end()) {
        return std::string();
    }
    const DeckNameBooks::GroupEntry& group = found->second;
    if (readsAsName(group.name)) {
        return all.sets.claim(group.namedIdentity, group.name, true);
    }
    return all.sets.claim(
        groupIdentity(groupId, nodeSet, false),
        (nodeSet ? "ORVIA_NSET_" : "ORVIA_ELSET_") + std::to_string(group.position), true);
}

std::string materialDeckName(wabDeck& deck, FeModel& model, const MaterialIterator& material) {
    reserveHostNames(deck, model);
    const std::string name = material.GetName();
    return books(deck).materials.claim(
        materialIdentity(material.GetIndex()),
        readsAsName(name) ? name : "ORVIA_MATERIAL_" + std::to_string(material.GetIndex() + 1),
        true);
}

std::string gapElsetName(wabDeck& deck, FeModel& model, int collectorIndex,
                         const std::string& name) {
    reserveHostNames(deck, model);
    const std::string text =
        readsAsName(name) ? "ORVIA_" + name : "ORVIA_GAP_" + std::to_string(collectorIndex + 1);
    // A gap collector whose name begins with a digit has its collector's set name ("1.A":
    // "ORVIA_1_A"): one collector, one set.
    const std::string own = collectorSetName(name);
    const bool collectorsOwn = readsAsName(name) && fixedQuietly(own) == fixedQuietly(text);
    return books(deck).sets.claim(
        collectorsOwn ? collectorIdentity(collectorIndex) : "gap:" + std::to_string(collectorIndex),
        text, true);
}

std::string propertySetName(wabDeck& deck, FeModel& model, int propertyId,
                            const std::string& propertyName) {
    reserveHostNames(deck, model);
    // A group spelt as the property is that set read back from a deck: the group adds to it.
    std::string identity = propertyIdentity(propertyId);
    if (readsAsName(propertyName)) {
        const DeckNameBooks& all = books(deck);
        const auto group = all.namedGroupForms.find(fixedQuietly(propertyName));
        if (group != all.namedGroupForms.end()) {
            identity = all.groups.at(group->second).namedIdentity;
        }
    }
    return books(deck).sets.claim(
        identity,
        readsAsName(propertyName) ? propertyName : "ORVIA_PROPERTY_" + std::to_string(propertyId),
        true);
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

std::string entityDeckForm(const std::string& name) {
    return fixedQuietly(name);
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
