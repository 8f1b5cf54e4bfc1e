#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Group.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

// The reference sets: the host's groups as *NSET and *ELSET blocks, and the groups the steps'
// output requests name.

namespace PelmorOrvia {

namespace {

// The group switches of the structural output-request object: a group is named while its switch
// is set (not 0; for "contact entity" exactly 2, its node-set form).
struct GroupSwitch {
    const char* name;
    int onlyValue;  // 0: any value but 0
    const char* group;
};
constexpr GroupSwitch kStructuralSwitches[] = {
    {SsmoNames::kStressElset, 0, SsmoNames::kStressElementSet},
    {SsmoNames::kStrainElset, 0, SsmoNames::kStrainElementSet},
    {SsmoNames::kUvaNset, 0, SsmoNames::kUvaNodeSet},
    {SsmoNames::kForcesNset, 0, SsmoNames::kForcesNodeSet},
    {SsmoNames::kContactEntity, 2, SsmoNames::kContactNset},
};
// The thermal object's "thermal entity": 1 names a node set, 2 an element set.
constexpr const char* kThermalGroups[] = {SsmoNames::kThermalNodeSet, SsmoNames::kThermalElemSet};

constexpr int kIdsPerLine = 8;

// Every id as "%10d" followed by ','; a line break after every eighth and after the last.
void writeIdList(wabDeck& deck, const std::vector<int>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        deck.writeInt(ids[i]).writeText(",");
        if ((i + 1) % kIdsPerLine == 0 || i + 1 == ids.size()) {
            deck.writeText("\n");
        }
    }
}

// One block; the name is fixed (and a change logged) anew for each block.
void writeSet(wabDeck& deck, const char* keyword, const char* countedAs, std::string name,
              const std::vector<int>& ids) {
    if (ids.empty()) {
        return;
    }
    fixEntityName(name);
    deck.writeText(keyword).writeString(name).writeText("\n");
    writeIdList(deck, ids);
    deck.keywordSummary().addKeywordCount(countedAs, 1);
}

}  // namespace

void wabDeck::collectOutputRequestGroups() {
    Solution* solution = model != nullptr ? model->GetActiveSolution() : nullptr;
    if (solution == nullptr) {
        return;
    }
    StepManager& steps = solution->GetStepManager();
    // The thermal object for every analysis type but the structural ones, as the step reader.
    const bool thermal = analysisType != 0 && analysisType != 2;
    for (int index = 0; index < steps.NumSteps(); ++index) {
        AttAccessProxy<StepManager> step(&steps, index);
        if (!step.Has(StepNames::kOutputRequestInStep) ||
            step.GetInteger(StepNames::kOutputRequestInStep) < 0) {
            continue;
        }
        const int id = step.GetInteger(StepNames::kOutputRequestInStep);
        const AttAccessProxy<SsmoManager> request =
            model->GetSsmoManager().Find(id, thermal ? SsmoTypes::kAbaqusThermalOutputRequests
                                                     : SsmoTypes::kAbaqusStructuralOutputRequests);
        // No such object: the step reader reports it when the step is written.
        if (request.Done()) {
            continue;
        }
        // The groups the requests the host holds one by one name (an empty position names
        // none).
        if (request.Has(SsmoNames::kRequestGroups)) {
            for (const int group : request.GetGroupIds(SsmoNames::kRequestGroups)) {
                if (group >= 0) {
                    outputRequestGroups.push_back(group);
                }
            }
        }
        if (thermal) {
            const int entity = request.Has(SsmoNames::kThermalEntity)
                                   ? request.GetInteger(SsmoNames::kThermalEntity)
                                   : 0;
            if (entity == 1 || entity == 2) {
                outputRequestGroups.push_back(request.GetGroupId(kThermalGroups[entity - 1]));
            }
            continue;
        }
        for (const GroupSwitch& row : kStructuralSwitches) {
            if (!request.Has(row.name)) {
                continue;
            }
            const int value = request.GetInteger(row.name);
            if (row.onlyValue == 0 ? value != 0 : value == row.onlyValue) {
                outputRequestGroups.push_back(request.GetGroupId(row.group));
            }
        }
    }
}

// The groups in the order the deck first names their sets: a group whose element set an element
// block already named (its *ELEMENT line comes before every reference set) in the order of
// those blocks, then the others in the host's order. A deck's import makes its groups in the
// order the deck first names them, so a deck written in the host's order alone would come back
// with such a group moved ahead of the others, and its set block moved on the next export.
int wabDeck::writeReferenceSets() {
    const std::unordered_set<int> requested(outputRequestGroups.begin(), outputRequestGroups.end());
    std::unordered_map<std::string, std::size_t> blockOrder;
    for (std::size_t i = 0; i < eallSetNames.size(); ++i) {
        blockOrder.emplace(deckSetKey(eallSetNames[i]), i);
    }
    const GroupManager& groups = model->GetGroupManager();
    std::vector<std::pair<std::size_t, int>> order;  // (block position or past them all, index)
    for (int index = 0; index < groups.NumGroups(); ++index) {
        const auto named = blockOrder.find(
            deckSetKey(groupSetName(*this, *model, groups.GetGroup(index).id, false)));
        order.emplace_back(named != blockOrder.end() ? named->second : eallSetNames.size(), index);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : order) {
        const Group& group = groups.GetGroup(entry.second);
        const bool named = requested.count(group.id) != 0;
        if (!writeGroupData && !named) {
            continue;
        }
        writeSet(*this, "*NSET,NSET=", "NSET", groupSetName(*this, *model, group.id, true),
                 group.nodeLabels);
        const std::string elementSet = groupSetName(*this, *model, group.id, false);
        std::vector<int> elements = group.elementLabels;
        const auto block = blockSetElements.find(deckSetKey(elementSet));
        if (block != blockSetElements.end()) {
            const IdRuns& written = block->second;
            elements.erase(std::remove_if(elements.begin(), elements.end(),
                                          [&written](int id) { return written.Contains(id); }),
                           elements.end());
        }
        writeSet(*this, "*ELSET,ELSET=", "ELSET", elementSet, elements);
    }
    return 0;
}

}  // namespace PelmorOrvia
