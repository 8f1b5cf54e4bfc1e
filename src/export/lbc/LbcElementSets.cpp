#include "export/lbc/LbcElementSets.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "export/deck/wabDeck.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/ValueOrder.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

namespace {

// Elements of a face label within this of a group's value join the group.
constexpr double kValueTolerance = 1e-9;
// Runs of one id alone are written with this increment.
constexpr int kLoneIdStep = 1;
// From this many ids on a set is written in runs.
constexpr std::size_t kGenerateFrom = 5;

struct Group {
    int face;
    double value;
    std::vector<int> ids;
};

bool WithinTolerance(double value, double groupValue) {
    return value >= groupValue - kValueTolerance && value <= groupValue + kValueTolerance;
}

// Groups by face and value with the tolerance, the first-opened group winning. Each face label
// keeps its groups ordered by value, so an element looks only at the groups near its value.
std::vector<Group> GroupByFaceAndValue(const std::vector<int>& ids, const std::vector<int>& faces,
                                       const std::vector<double>& values) {
    std::vector<Group> groups;
    std::map<int, std::multimap<double, std::size_t, ValueOrder>> index;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (faces[i] == kNoFace) {
            continue;
        }
        auto& near = index[faces[i]];
        const double value = values[i];
        // The window is wider than the tolerance; the exact test decides.
        std::size_t found = groups.size();
        for (auto it = near.lower_bound(value - 2 * kValueTolerance);
             it != near.end() && it->first <= value + 2 * kValueTolerance; ++it) {
            if (it->second < found && WithinTolerance(value, it->first)) {
                found = it->second;
            }
        }
        if (found == groups.size()) {
            near.emplace(value, found);
            groups.push_back({faces[i], value, {}});
        }
        groups[found].ids.push_back(ids[i]);
    }
    return groups;
}

std::vector<Group> GroupByValue(const std::vector<int>& ids, const std::vector<double>& values) {
    std::map<double, std::vector<int>, ValueOrder> byValue;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        byValue[values[i]].push_back(ids[i]);
    }
    std::vector<Group> groups;
    groups.reserve(byValue.size());
    for (auto& [value, members] : byValue) {
        groups.push_back({kNoFace, value, std::move(members)});
    }
    return groups;
}

// The deck's book of the load sets written in this export, by name, with their distinct ids
// ascending.
struct WrittenLoadSets {
    std::map<std::string, std::vector<int>> byName;
    // By load and group number: the member lists met (distinct, ascending) and their set names.
    std::map<std::string, std::vector<std::pair<std::vector<int>, std::string>>> byLoad;
};

std::vector<int> DistinctAscending(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void WriteRuns(std::vector<int> ids, wabDeck& deck) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::size_t start = 0;
    while (start < ids.size()) {
        int step = kLoneIdStep;
        std::size_t last = start;
        if (start + 1 < ids.size()) {
            step = ids[start + 1] - ids[start];
            last = start + 1;
            while (last + 1 < ids.size() && ids[last + 1] - ids[last] == step) {
                ++last;
            }
        }
        deck.writeInt(ids[start]).writeText(",").writeInt(ids[last]).writeText(",");
        deck.writeInt(step).writeText("\n");
        start = last + 1;
    }
}

void WriteLoadGroups(const std::string& loadName, const std::string& loadKey,
                     const std::vector<Group>& groups, wabDeck& deck) {
    std::vector<std::string> names;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        names.push_back(
            lbcSetName(deck, loadName, loadKey, static_cast<int>(g + 1), groups[g].ids));
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        deck.writeString(names[g]);
        if (groups[g].face == kNoFace) {
            deck.writeText(",  P,");
        } else {
            deck.writeText(",  P").writeString(std::to_string(groups[g].face)).writeText(", ");
        }
        deck.writeReal(groups[g].value).writeText("\n");
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        writeLbcElementSet(names[g], groups[g].ids, deck);
    }
}

}  // namespace

std::string lbcSetName(wabDeck& deck, const std::string& loadName, const std::string& loadKey,
                       int number, const std::vector<int>& ids) {
    const std::string key =
        (loadKey.empty() ? "name:" + loadName : loadKey) + ":" + std::to_string(number);
    std::vector<int> members = DistinctAscending(ids);
    auto& variants = deck.book<WrittenLoadSets>().byLoad[key];
    for (const auto& [elements, name] : variants) {
        if (elements == members) {
            return name;
        }
    }
    // "LBC_" marks the set as the writer's own (catalog/WriterSets.h): a deck read back gives
    // the load again, never a group of its elements.
    const std::string text = deckNamePart(loadName, kMadeLoadName);
    const std::string name = deckNameBook(deck, DeckNameSpace::kSets)
                                 .claim("load set:" + key + ":" + std::to_string(variants.size()),
                                        "LBC_" + text + "_" + std::to_string(number), false);
    variants.emplace_back(std::move(members), name);
    return name;
}

void writeLbcElementSet(const std::string& setName, const std::vector<int>& ids, wabDeck& deck) {
    if (ids.empty()) {
        return;
    }
    // A solver gathers every definition of a set name into one set, wherever it stands: the set
    // of a load met again in a later step is written once, or its elements would count twice.
    std::vector<int> members = DistinctAscending(ids);
    std::map<std::string, std::vector<int>>& sets = deck.book<WrittenLoadSets>().byName;
    const auto written = sets.find(setName);
    if (written != sets.end() && written->second == members) {
        return;
    }
    sets[setName] = std::move(members);
    deck.writeText("*ELSET, ELSET=").writeString(setName);
    if (ids.size() >= kGenerateFrom) {
        deck.writeText(",GENERATE\n");
        WriteRuns(ids, deck);
        return;
    }
    deck.writeText("\n");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        deck.writeText(i == 0 ? "" : ",").writeInt(ids[i]);
    }
    deck.writeText("\n");
}

void writeLbcElementSets(std::string loadName, std::vector<int> elementIds,
                         std::vector<int> faceNumbers, std::vector<double> values, wabDeck& deck,
                         const std::string& loadKey) {
    Pelmor::CheckInvariant(
        faceNumbers.size() == elementIds.size() && values.size() == elementIds.size(),
        "one face number and one value per element of a face load");
    WriteLoadGroups(loadName, loadKey, GroupByFaceAndValue(elementIds, faceNumbers, values), deck);
}

void writeLbcValueSets(std::string loadName, std::vector<int> elementIds,
                       std::vector<double> values, wabDeck& deck, const std::string& loadKey) {
    Pelmor::CheckInvariant(values.size() == elementIds.size(), "one value per element of a load");
    WriteLoadGroups(loadName, loadKey, GroupByValue(elementIds, values), deck);
}

}  // namespace PelmorOrvia
