// The element removals of the deck's *MODEL CHANGE lines as "AbaqusElementRemoval" objects
// (card "*MODEL CHANGE", subtype "Element Removal", a generated name), each with an Elements
// target set; "element_reactivation" is 1 when the step that adds the elements back gives
// ADD=WITH STRAIN, else 0.
//
// What the host holds is what the solver computes: the element lines are walked in step and
// line order, each element on or off. REMOVE takes an active element off; ADD puts a removed
// one back. So an element's history is a list of steps in which it is off, and the elements
// that share one history (and the same ADD form each time they come back) are one object,
// placed into exactly those steps (AbaqusImporter::removalSteps, read by the step placement):
// the deck writer gives REMOVE in the first step of each run of them and ADD in the step after
// it. However the deck grouped its ids (one block or several, sets or ids, any order), the
// host gets the same removals back.
//
// Named at their line, and left out of what the host holds (the solver computes something the
// host has no form for):
//   an element a block lists again (the solver changes it once for each listing: a removal
//   takes its stresses off twice);
//   REMOVE of an element that is off already, ADD of an element that is on (the solver still
//   resets an added element's strains; the REMOVE that next takes it off is named too, as the
//   solver removes it from the state the ADD left);
//   REMOVE and ADD of an element in one step (the solver adds it back strain-free in the
//   deformed state; the host holds a removal for whole steps): the ADD line names both.
//
// Numbering. The tag is the running number, among the changes of the steps that have element
// model changes (contact-pair changes and additions too), of the change that first took the
// object's elements off.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/SimulationObjects.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/model/FeModel.h"
#include "reader/base/DeckLineMap.h"

namespace PelmorOrvia {

namespace {

const char* const kRemoval = LbcTypes::kAbaqusElementRemoval;
const char* const kRemovalCard = "*MODEL CHANGE";
const char* const kRemovalSubtype = "Element Removal";
const char* const kWithStrain = "WITHSTRAIN";
constexpr int kContactPairChangeType = 1;

// One step's model-change lists.
struct StepChanges {
    std::vector<int> types;
    std::vector<bool> removeFlags;
    std::vector<std::string> texts;
    std::vector<int> ids;
    std::vector<int> lines;
    std::vector<int> counts;

    bool Removes(std::size_t change) const {
        return change < removeFlags.size() && removeFlags[change];
    }
    bool Adds(std::size_t change) const {
        return change < removeFlags.size() && !removeFlags[change];
    }
    bool AddsWithStrain(std::size_t change) const {
        return change < texts.size() && texts[change] == kWithStrain;
    }
};

StepChanges ReadStep(abrHistory& history, int s) {
    StepChanges changes;
    changes.types = history.GetModelChangeTypes(s);
    changes.removeFlags = history.GetModelChangeRemoveFlags(s);
    changes.texts = history.GetModelChangeTexts(s);
    changes.ids = history.GetModelChangeIds(s);
    changes.lines = history.GetModelChangeIdLines(s);
    changes.counts = history.GetModelChangeIdCounts(s);
    return changes;
}

// One element's history: the steps it is off in, and for each time it comes back whether with
// strain. Two elements with equal histories are one object.
struct ElementHistory {
    std::vector<int> offSteps;
    std::vector<bool> withStrain;
    bool operator<(const ElementHistory& other) const {
        return std::tie(offSteps, withStrain) < std::tie(other.offSteps, other.withStrain);
    }
};

// Where an element stands while the steps are walked.
struct ElementState {
    int removedIn = 0;   // the step that took it off, 0 while it is on
    int removalTag = 0;  // the first change that took it off
    // The data line of an ADD (left out) that gave the element back while it was on, resetting
    // its strains, until a REMOVE takes it off; 0 for none.
    int resetAt = 0;
    ElementHistory history;
};

void Name(AbaqusImporter& importer, int line, const std::string& what) {
    importer.WarnAtLine(line, what);
}

// "element 3" or "elements 3, 4 and 2 more" (up to ten ids).
std::string ListedElements(const std::vector<int>& ids) {
    std::string listed = ids.size() == 1 ? "element " : "elements ";
    for (std::size_t k = 0; k < ids.size() && k < 10; ++k) {
        listed += (k == 0 ? "" : ", ") + std::to_string(ids[k]);
    }
    if (ids.size() > 10) {
        listed += " and " + std::to_string(ids.size() - 10) + " more";
    }
    return listed;
}

// The elements an ADD gives back though they are on, named at the latest REMOVE before it.
void NameActiveAdditions(AbaqusImporter& importer, int removeLine, const std::vector<int>& ids,
                         int addLine) {
    importer.WarnAtLine(removeLine,
                        "*MODEL CHANGE, REMOVE: the *MODEL CHANGE, ADD at line " +
                            std::to_string(importer.fields.lineMap.Line(addLine)) + " gives back " +
                            ListedElements(ids) +
                            ", which no removal up to here took off (each named there)");
}

// The elements a REMOVE takes off after an ADD gave them back while they were on (left out,
// named there), named at the REMOVE: the solver removes them with the strains that ADD reset,
// the host with those they had, so the removal releases other forces.
void NameRemovalsAfterReset(AbaqusImporter& importer, int removeLine, const std::vector<int>& ids,
                            int addLine) {
    importer.WarnAtLine(removeLine,
                        "*MODEL CHANGE, REMOVE: the *MODEL CHANGE, ADD at line " +
                            std::to_string(importer.fields.lineMap.Line(addLine)) + " gave back " +
                            ListedElements(ids) +
                            " while active (left out, named there), which resets their "
                            "strains; the solver removes them from that state, the host from "
                            "the strains they had");
}

}  // namespace

int UploadModelChanges(AbaqusImporter& importer) {
    abrHistory& history = importer.history;
    LbcManager& lbcs = importer.model->GetLbcManager();
    importer.removalSteps.clear();
    const int stepCount = history.StepCount();
    std::map<int, ElementState> elements;
    // The last data line of the deck's latest REMOVE so far: an ADD of elements that are on is
    // named there too (the REMOVE the ADD undoes may have left them out).
    int lastRemoveLine = 0;
    int n = 0;
    for (int s = 1; s <= stepCount; ++s) {
        const StepChanges changes = ReadStep(history, s);
        if (!history.SelectStep(s) || changes.types.empty() || changes.counts.empty()) {
            continue;
        }
        std::size_t position = 0;
        std::size_t elementChange = 0;
        for (std::size_t k = 0; k < changes.types.size(); ++k) {
            ++n;
            if (changes.types[k] == kContactPairChangeType ||
                elementChange >= changes.counts.size()) {
                continue;
            }
            const std::size_t count =
                static_cast<std::size_t>(std::max(changes.counts[elementChange++], 0));
            const std::size_t end = std::min(position + count, changes.ids.size());
            const std::size_t begin = position;
            const bool remove = changes.Removes(k);
            const bool add = changes.Adds(k);
            std::set<int> listed;
            std::vector<int> addedActive;
            int addLine = 0;
            std::vector<int> removedAfterReset;
            int resetLine = 0;
            int removeLine = 0;
            for (; position < end; ++position) {
                const int id = changes.ids[position];
                const int line = position < changes.lines.size() ? changes.lines[position] : 0;
                const std::string element = "element " + std::to_string(id);
                if (!remove && !add) {
                    continue;  // a TYPE= line without ADD or REMOVE: the reader named it
                }
                if (!listed.insert(id).second) {
                    Name(importer, line,
                         "*MODEL CHANGE lists " + element +
                             " again: the solver changes it once for each listing, the host "
                             "once; the second listing is left out");
                    continue;
                }
                ElementState& state = elements[id];
                if (remove && state.removedIn != 0) {
                    Name(importer, line,
                         "*MODEL CHANGE, REMOVE: " + element + " is removed already (step " +
                             std::to_string(state.removedIn) +
                             "); the host holds no second removal, it is left out");
                } else if (remove) {
                    state.removedIn = s;
                    state.removalTag = state.removalTag != 0 ? state.removalTag : n;
                    if (state.resetAt != 0) {
                        removedAfterReset.push_back(id);
                        resetLine = resetLine != 0 ? resetLine : state.resetAt;
                        removeLine = removeLine != 0 ? removeLine : line;
                        state.resetAt = 0;
                    }
                } else if (state.removedIn == 0) {
                    Name(importer, line,
                         "*MODEL CHANGE, ADD: " + element +
                             " is active, no earlier step removed it (the solver resets its "
                             "strains); the host holds an addition only after a removal, it is "
                             "left out");
                    addedActive.push_back(id);
                    addLine = addLine != 0 ? addLine : line;
                    state.resetAt = line;
                } else if (state.removedIn == s) {
                    Name(importer, line,
                         "*MODEL CHANGE, ADD: " + element +
                             " is removed and added back in one step (" + std::to_string(s) +
                             "): the solver adds it back strain-free in the deformed state, "
                             "which the host has no form for (it holds a removal for whole "
                             "steps); the removal and the addition are left out");
                    state.removedIn = 0;
                    state.removalTag = state.history.offSteps.empty() ? 0 : state.removalTag;
                } else {
                    for (int off = state.removedIn; off < s; ++off) {
                        state.history.offSteps.push_back(off);
                    }
                    state.history.withStrain.push_back(changes.AddsWithStrain(k));
                    state.removedIn = 0;
                }
            }
            if (remove && end > begin && end - 1 < changes.lines.size()) {
                lastRemoveLine = changes.lines[end - 1];
            }
            if (!addedActive.empty() && lastRemoveLine != 0) {
                NameActiveAdditions(importer, lastRemoveLine, addedActive, addLine);
            }
            if (!removedAfterReset.empty()) {
                NameRemovalsAfterReset(importer, removeLine, removedAfterReset, resetLine);
            }
            position = end;
        }
    }
    // Elements still off at the end stay off to the last step.
    std::map<ElementHistory, std::pair<std::vector<int>, int>> objects;
    for (auto& [id, state] : elements) {
        if (state.removedIn != 0) {
            for (int off = state.removedIn; off <= stepCount; ++off) {
                state.history.offSteps.push_back(off);
            }
        }
        if (state.history.offSteps.empty()) {
            continue;
        }
        auto& object = objects[state.history];
        object.first.push_back(id);
        object.second =
            object.second != 0 ? std::min(object.second, state.removalTag) : state.removalTag;
    }
    // In the order the deck first removes them.
    std::vector<std::pair<int, const ElementHistory*>> order;
    for (const auto& [elementHistory, object] : objects) {
        order.emplace_back(object.second, &elementHistory);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [tag, elementHistory] : order) {
        const std::vector<int>& ids = objects.at(*elementHistory).first;
        Attributes attributes;
        const bool withStrain =
            !elementHistory->withStrain.empty() && elementHistory->withStrain.front();
        attributes.SetInteger(LbcNames::kElementReactivation, withStrain ? 1 : 0);
        std::vector<TargetSet> targetSets{TargetSet(TargetSet::kElements, ids)};
        const int record = AddSimulationObject(
            lbcs, {"", kRemoval, kRemovalCard, kRemovalSubtype, tag}, attributes, targetSets);
        importer.removalSteps[record] = elementHistory->offSteps;
    }
    return 0;
}

}  // namespace PelmorOrvia
