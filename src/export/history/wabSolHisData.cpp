/*
 * Writes the step-by-step part of a deck from a solution. The constructor reads the counts, the
 * analysis type and the initial temperature; wabFormat writes later, so a change to the export
 * flags must come between the two. Writing takes two passes: buildSteps turns the walked steps
 * into records and compares the loads of neighbouring steps, then wabFormat writes the records in
 * order and destroys each after its block. The first pass has to finish before the banner, because
 * it also puts out the bolt pre-tension data.
 */
#include "export/history/wabSolHisData.h"

#include <algorithm>
#include <string>

#include "export/deck/DeckLog.h"
#include "export/deck/wabDeck.h"
#include "export/history/abqStep.h"
#include "export/lbc/PreTensionBook.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

namespace {

const char* const kContactNames[] = {
    LbcTypes::kManualSurfaceToSurfaceContact,
    LbcTypes::kManualSurfaceToSurfaceThermalContact,
    LbcTypes::kManualAbaqusClearanceContact,
    LbcTypes::kManualAbaqusClearanceBoltContact,
};
const char* const kElementRemovalName = LbcTypes::kAbaqusElementRemoval;

constexpr const char* kNoStepNote =
    "   Note: the solution has no step: the deck holds the model data and no step.";

bool isContact(const std::string& neutralName) {
    return std::any_of(std::begin(kContactNames), std::end(kContactNames),
                       [&neutralName](const char* name) { return neutralName == name; });
}

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The ids of the step's loads whose neutral name passes the test, in load order.
template <class Test>
std::vector<int> loadIds(StepManager& steps, int position, Test test) {
    std::vector<int> ids;
    // Positions count from 0 here, while the step numbers given to the records and the deck count
    // from 1.
    LbcManager& lbcs = AttAccessProxy<StepManager>(&steps, position).GetLbcManager();
    for (int i = 0; i < lbcs.NumLbcs(); ++i) {
        AttAccessProxy<LbcManager> lbc(&lbcs, i);
        if (test(lbc.GetNeutralName())) {
            ids.push_back(lbc.GetId());
        }
    }
    return ids;
}

// Per walked step, the contact loads that are removed or added back against the other steps;
// all lists empty when every contact is in every step.
std::vector<std::vector<abqStep::Change>> contactChanges(StepManager& steps, int walked) {
    std::vector<std::vector<int>> present(walked);
    std::vector<int> collected;
    for (int j = 0; j < walked; ++j) {
        present[j] = loadIds(steps, j, isContact);
        // Each contact id is collected once, in the order it is first met, and that order is also
        // the order of the changes within a step.
        for (int id : present[j]) {
            if (!contains(collected, id)) {
                collected.push_back(id);
            }
        }
    }
    const auto throughout = [&present](int id) {
        return std::all_of(present.begin(), present.end(),
                           [id](const std::vector<int>& ids) { return contains(ids, id); });
    };
    std::vector<std::vector<abqStep::Change>> changes(walked);
    // Also true when nothing was collected, so zero walked steps or a solution without contacts
    // ends here with no changes.
    if (std::all_of(collected.begin(), collected.end(), throughout)) {
        return changes;
    }
    for (int j = 0; j < walked; ++j) {
        for (int id : collected) {
            const bool now = contains(present[j], id);
            // The first step has no step before it, so a contact that appears only later is
            // removed here and added back where it starts. With three steps, contact 9 in step 2
            // alone gives remove, add, remove; contact 7 in steps 1 and 3 gives nothing, remove,
            // add.
            if (j == 0) {
                if (!now) {
                    changes[j].push_back({id, true});
                }
                continue;
            }
            const bool before = contains(present[j - 1], id);
            if (throughout(id) || now == before) {
                continue;
            }
            // The flag means remove: true when the contact was in the step before and is gone now,
            // false when it comes back.
            changes[j].push_back({id, !now});
        }
    }
    return changes;
}

}  // namespace

wabSolHisData::wabSolHisData(FeModel* model, Solution* solution, int sectionPointCount,
                             bool elementsReversed)
    : solution(solution),
      model(model),
      sectionPointCount(sectionPointCount),
      elementsReversed(elementsReversed) {
    StepManager& steps = solution->GetStepManager();
    for (int j = 0; j < steps.NumSteps(); ++j) {
        // A contact present in three steps adds 3, so this is not a number of distinct contacts.
        contactCount += static_cast<int>(loadIds(steps, j, isContact).size());
    }
    analysisType = analysisTypeOf();
    logDeckDebug("calling getSolutionDefFromVandro\n");
    getSolutionDefFromVandro();
}

wabSolHisData::~wabSolHisData() {
    logDeckDebug("deleting wabSolHisData\n");
}

int wabSolHisData::analysisTypeOf() const {
    return wabDeck::analysisTypeCode(solution->GetAnalysisType());
}

void wabSolHisData::getSolutionDefFromVandro() {
    // Every analysis type starts from the solution's own initial temperature when it holds one.
    if (solution->Has(SolutionNames::kDefaultTemperature)) {
        // A property that is present but blank reads as kUnsetValue, which leaves the flag false
        // and keeps that marker out of the deck. When the property is absent the member keeps its
        // initial 70.0, also unwritten, so test the flag and not the number.
        defaultTemperature = solution->GetDouble(SolutionNames::kDefaultTemperature, kUnsetValue);
        initialTemperatureHeld = !IsUnsetValue(defaultTemperature);
    }
    numSteps = solution->NumSteps();
}

int wabSolHisData::walkedSteps() const {
    if (!exportLoads && !exportConstraints) {
        return 0;
    }
    // The solution and its step manager each give a count; the smaller one keeps every position
    // inside the manager, and a negative count becomes 0.
    return std::max(0, std::min(numSteps, solution->GetStepManager().NumSteps()));
}

std::vector<std::unique_ptr<abqStep>> wabSolHisData::buildSteps(int walked, wabDeck& deck) {
    StepManager& steps = solution->GetStepManager();
    const std::vector<std::vector<abqStep::Change>> contacts = contactChanges(steps, walked);
    std::vector<int> previousRemovals;
    std::vector<std::unique_ptr<abqStep>> built;
    PreTensionBook& bolts = deck.book<PreTensionBook>();
    // The deck's book is emptied first, so the pre-tensions of this walk start without entries
    // left from an earlier one.
    bolts = PreTensionBook();
    for (int j = 0; j < walked; ++j) {
        AttAccessProxy<StepManager> step(&steps, j);
        deck.writers.stepPreTensions(model, step, j + 1, bolts, deck);
        // The record gets the solution's full step count, not the walked count.
        auto record =
            std::make_unique<abqStep>(model, step, j + 1, numSteps, analysisType, elementsReversed);
        record->outputRequest.contactCount = contactCount;
        record->sectionPointCount = sectionPointCount;
        record->readParameters(step, deck);
        record->exportLoads = exportLoads;
        record->exportConstraints = exportConstraints;

        // Element removals are compared with the previous step only. If load 4 is in steps 1 and 2
        // of three, step 1 records a start (true), step 2 records nothing and step 3 records an
        // end (false).
        const std::vector<int> removals = loadIds(steps, j, [](const std::string& neutralName) {
            return neutralName == kElementRemovalName;
        });
        for (int id : removals) {
            if (!contains(previousRemovals, id)) {
                record->addElementRemoval(id, true);
            }
        }
        for (int id : previousRemovals) {
            if (!contains(removals, id)) {
                record->addElementRemoval(id, false);
            }
        }
        // Updated only after both comparisons, which need the list of the step before. It begins
        // empty, so every removal of the first step counts as a start.
        previousRemovals = removals;
        // The list holds one entry per walked step, so j is a valid index even when no contact
        // changes.
        for (const abqStep::Change& change : contacts[j]) {
            record->addContactChange(change.id, change.remove);
        }
        built.push_back(std::move(record));
    }
    return built;
}

int wabSolHisData::wabFormat(wabDeck& deck) {
    // The solution's initial temperature; one it does not hold is none (the solver's 0), never
    // a temperature the model did not ask for.
    if (initialTemperatureHeld) {
        deck.writeText("**% Initial Temperature \n");
        deck.writeText("*INITIAL CONDITIONS, TYPE=TEMPERATURE\n");
        deck.writeText("NALL, ").writeReal(defaultTemperature).writeText("\n");
    }
    // Tested on the solution's own count, not on walkedSteps: a solution with steps but both
    // export flags off goes on and still gets the banner.
    if (numSteps < 1) {
        // A mesh without an analysis (a mesher's commonest output) is a whole deck: nothing of
        // the model is left out, so the answer is success, and the log says there is no step
        // (none is made up for it).
        LogIndentedTimeStamp("   ", 20);
        logDeckText(kNoStepNote);
        return 0;
    }
    // Must stay ahead of the banner lines, since building the records writes to the deck.
    std::vector<std::unique_ptr<abqStep>> built = buildSteps(walkedSteps(), deck);

    deck.writeText("**%\n");
    deck.writeText("**%==========================================\n");
    deck.writeText("**%          HISTORY DATA                    \n");
    deck.writeText("**%==========================================\n");
    logDeckDebug(("Exporting step " + std::to_string(built.size()) + "\n").c_str());

    StepManager& steps = solution->GetStepManager();
    for (std::size_t j = 0; j < built.size(); ++j) {
        deck.writeText("**%\n**% ====== STEP NUMBER   ");
        deck.writeInt(static_cast<int>(j) + 1).writeText(" ======\n**%\n");
        // Ownership moves from the list to the member, so currentStep is set only while its block
        // is being written.
        currentStep = std::move(built[j]);
        AttAccessProxy<StepManager> step(&steps, static_cast<int>(j));
        const int result = static_cast<int>(j) < steps.NumSteps()
                               ? currentStep->wabFormat(step, sectionPointCount, deck)
                               : currentStep->wabFormatOutputsOnly(sectionPointCount, deck);
        // Released before the result is tested, so a failing step leaves no record behind in the
        // member; the records not yet written go with the local list.
        currentStep.reset();
        if (result != 0) {
            return result;
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
