#include "export/lbc/TemperatureGroups.h"

#include <cstddef>
#include <vector>

#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LocationNodes.h"
#include "export/lbc/ValueNodeSets.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/lbc/DistributedLbc.h"

namespace PelmorOrvia {

namespace {

// From this many nodes on, the nodes of one value share a set.
constexpr std::size_t kSetFrom = 5;

std::string TemperatureSetName(int position, int number) {
    return "nset_with_temp_" + std::to_string(position) + "_in_BC_" + std::to_string(number);
}

// Whatever names the nodes, then ", 11, 11, <value>".
void FinishLine(wabDeck& deck, double value) {
    deck.writeText(", ")
        .writeInt(kTemperatureDof)
        .writeText(", ")
        .writeInt(kTemperatureDof)
        .writeText(", ")
        .writeReal(value)
        .writeText("\n");
}

NodesByValue NodesByTemperature(FeModel* model, wabDeck& deck,
                                AttAccessProxy<LbcManager>& constraint,
                                const std::string& propertyName, bool fromScaleFactors) {
    NodesByValue byValue;
    forEachLbcNode(
        model, deck, constraint.GetDistributedLbc(), LocationList::kEvery,
        [&](int node, const LbcLocation& location) {
            byValue[locationValue(location, propertyName, fromScaleFactors)].push_back(node);
        });
    return byValue;
}

}  // namespace

void writeTemperatureGroups(FeModel* model, std::string setName,
                            AttAccessProxy<LbcManager> constraint, std::string propertyName,
                            bool fromScaleFactors, int number, wabDeck& deck) {
    const NodesByValue byValue =
        NodesByTemperature(model, deck, constraint, propertyName, fromScaleFactors);
    if (byValue.size() == 1) {
        deck.writeText(" ").writeString(setName);
        FinishLine(deck, byValue.begin()->first);
        return;
    }
    // Each value set is one definition: the sets of another step or constraint that reads
    // alike get names of their own (newMadeDeckName), so no step's values land on another's nodes.
    std::vector<std::string> setNames;
    int position = 0;
    for (const auto& entry : byValue) {
        ++position;
        if (entry.second.size() >= kSetFrom) {
            setNames.push_back(newMadeDeckName(deck, TemperatureSetName(position, number)));
            deck.writeString(setNames.back());
            FinishLine(deck, entry.first);
            continue;
        }
        for (int node : entry.second) {
            deck.writeInt(node);
            FinishLine(deck, entry.first);
        }
    }
    std::size_t next = 0;
    for (const auto& entry : byValue) {
        if (entry.second.size() >= kSetFrom) {
            writeValueNodeSet(deck, setNames[next++], entry.second);
            deck.keywordSummary().addKeywordCount("NSET", 1);
        }
    }
}

}  // namespace PelmorOrvia
