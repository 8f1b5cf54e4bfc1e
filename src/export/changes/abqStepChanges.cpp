/*
 * Writes what changes from step to step in the active solution: elements and contact pairs removed
 * or added back, and the friction of contacts. Model changes start from the step object's two
 * change lists, whose ids are looked up in the load lists of all steps. Friction changes start
 * from an id array stored on the step itself, reached by its one-based number. They rely on the
 * deck's record of written interactions, so the contacts must be written before them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "export/changes/ModelChanges.h"
#include "export/deck/wabDeck.h"
#include "export/history/abqStep.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

namespace {

using LbcProxy = AttAccessProxy<LbcManager>;

const char* const kElementRemovalName = LbcTypes::kAbaqusElementRemoval;
const char* const kThermalContactName = LbcTypes::kManualSurfaceToSurfaceThermalContact;
// The structural contact objects: the ones whose friction can change.
const char* const kStructuralContactNames[] = {
    LbcTypes::kManualSurfaceToSurfaceContact,
    LbcTypes::kManualAbaqusClearanceContact,
    LbcTypes::kManualAbaqusClearanceBoltContact,
};
const char* const kFrictionChangeType = SsmoTypes::kAbaqusChangeFrictionDefinition;
const char* const kPairParameterType = SsmoTypes::kContactPairParam;

bool isStructuralContact(const std::string& neutralName) {
    return std::any_of(std::begin(kStructuralContactNames), std::end(kStructuralContactNames),
                       [&neutralName](const char* name) { return neutralName == name; });
}

bool isContact(const std::string& neutralName) {
    // Thermal contact can be removed and added like the others, but is kept out of the structural
    // list because that list also selects the contacts for friction changes.
    return neutralName == kThermalContactName || isStructuralContact(neutralName);
}

// Null when the model has no active solution; the callers then return without writing anything.
StepManager* activeSteps(FeModel* model) {
    Solution* solution = model->GetActiveSolution();
    return solution != nullptr ? &solution->GetStepManager() : nullptr;
}

// Calls visit(lbc) on every entry of every step's load list, in order, until it answers true.
template <class Visit>
void walkStepLoads(StepManager& steps, Visit visit) {
    for (int j = 0; j < steps.NumSteps(); ++j) {
        LbcManager& lbcs = AttAccessProxy<StepManager>(&steps, j).GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            if (visit(LbcProxy(&lbcs, i))) {
                // Returning, rather than breaking, ends the walk over the steps as well as the one
                // over the loads.
                return;
            }
        }
    }
}

// The first load-list entry of any step with the id (and, when given, the neutral name).
bool findLoad(StepManager& steps, int id, const char* neutralName, LbcProxy& found) {
    // The found handle is assigned only on a match, so callers may use it only when the answer is
    // true.
    bool any = false;
    walkStepLoads(steps, [&](const LbcProxy& lbc) {
        if (lbc.GetId() != id || (neutralName != nullptr && lbc.GetNeutralName() != neutralName)) {
            return false;
        }
        found = lbc;
        any = true;
        return true;
    });
    return any;
}

// The first change of the id in the list; null when none.
const abqStep::Change* changeOf(const abqStep::ChangeList& list, int id) {
    const auto at = std::find_if(list.entries.begin(), list.entries.end(),
                                 [id](const abqStep::Change& change) { return change.id == id; });
    // The pointer leads into the list's own entries and holds only as long as the list is not
    // changed.
    return at != list.entries.end() ? &*at : nullptr;
}

// The *FRICTION line's ending by "rough contact" and whether the coefficient line follows. An
// absent attribute, 5 and any value outside the table write the plain line and the coefficient.
struct FrictionForm {
    // Either ends the keyword line itself or stops after "=", in which case realName supplies the
    // value and writeFriction adds the newline.
    const char* text;
    const char* realName;
    bool coefficient;
};
// The row number is the attribute's value, so the order of the rows matters: 1 selects Elastic
// Slip and 3 selects LAGRANGE. Rows 4 and 6 write the plain keyword line with no coefficient after
// it.
const FrictionForm kFrictionForms[] = {
    {", ROUGH\n", nullptr, false},
    {", Elastic Slip=", SsmoNames::kElasticSlip, true},
    {", Slip Tolerance=", SsmoNames::kSlipTolerance, true},
    {", LAGRANGE\n", nullptr, true},
    {"\n", nullptr, false},
    {"\n", nullptr, true},
    {"\n", nullptr, false},
};
const int kPlainFriction = 5;

void writeFriction(SsmoManager::Proxy& change, wabDeck& deck) {
    const int rough =
        change.Has(SsmoNames::kRoughContact) ? change.GetInteger(SsmoNames::kRoughContact) : 5;
    // The fallback keeps the index inside the seven rows: 9 or -1 takes row 5. As an example of a
    // full block, 2 with a tolerance of 0.005 and a coefficient of 0.3 puts the tolerance at the
    // end of the keyword line and 0.3 on the line below.
    const FrictionForm& form = kFrictionForms[rough >= 0 && rough <= 6 ? rough : kPlainFriction];
    deck.writeText("*FRICTION").writeText(form.text);
    // An absent value reads as unset: the writer's blank.
    const auto real = [&change](const char* name) {
        return change.Has(name) ? change.GetDouble(name, kUnsetValue) : kUnsetValue;
    };
    if (form.realName != nullptr) {
        deck.writeReal(real(form.realName)).writeText("\n");
    }
    if (form.coefficient) {
        deck.writeReal(real(SsmoNames::kStaticFrictionCoefficient));
        // The stick slope is tested here so that its comma is left out along with it; the
        // coefficient has no such test and comes out blank when absent.
        if (change.Has(SsmoNames::kStickSlope)) {
            deck.writeText(",").writeReal(real(SsmoNames::kStickSlope));
        }
        deck.writeText("\n");
    }
}

// "*AMPLITUDE" with the curve's rows, four rows to a line, every value followed by ",".
void writeAmplitude(const Table& curve, const std::string& name, wabDeck& deck) {
    deck.writeText("*AMPLITUDE, NAME=").writeString(name).writeText("\n");
    const int rows = curve.NumRows();
    for (int row = 0; row < rows; ++row) {
        // Within a row the independent values come before the dependent ones, so each point reads
        // as time and then amplitude.
        for (const Table::Row* values :
             {&curve.GetIndependentValues(row), &curve.GetDependentValues(row)}) {
            for (double value : *values) {
                deck.writeReal(value).writeText(",");
            }
        }
        // The last row ends its line even when the line is not full: six rows give lines of four
        // and two, and eight rows give two lines with no empty one after them. A table without
        // rows leaves just the keyword line.
        if ((row + 1) % 4 == 0 || row + 1 == rows) {
            deck.writeText("\n");
        }
    }
}

// The change's amplitude table: valid when the change scales its friction by one.
Table frictionAmplitude(SsmoManager::Proxy& change) {
    // The toggle has to be present and on. A curve still stored while the toggle is off is
    // ignored, and the empty table returned then tells the caller to name no amplitude.
    const bool toggled =
        change.Has(SsmoNames::kAmplitudeToggle) && change.GetBool(SsmoNames::kAmplitudeToggle);
    if (toggled && change.Has(SsmoNames::kAmplitudeCurve)) {
        return change.GetTable(SsmoNames::kAmplitudeCurve);
    }
    return Table();
}

// One *CHANGE FRICTION block of the change for the interaction; curveName is the deck name of
// its amplitude, empty for none.
void writeFrictionBlock(SsmoManager::Proxy& change, const std::string& interaction,
                        const std::string& curveName, wabDeck& deck) {
    deck.writeText("*CHANGE FRICTION, INTERACTION=").writeString(interaction);
    if (!curveName.empty()) {
        deck.writeText(", AMPLITUDE=").writeString(curveName);
    }
    // RESET returns the friction to its original values, so no *FRICTION block follows it.
    if (change.Has(SsmoNames::kResetToggle) && change.GetBool(SsmoNames::kResetToggle)) {
        deck.writeText(", RESET\n");
    } else {
        deck.writeText("\n");
        writeFriction(change, deck);
    }
}

}  // namespace

// Elements come first, in the order of their change list. Contact pairs follow in the order in
// which the load lists of the steps first mention them, whatever the order of the contact change
// list.
int abqStep::writeModelChanges(wabDeck& deck) {
    StepManager* steps = activeSteps(model);
    if (steps == nullptr) {
        return 0;
    }
    if (elementRemovals.hasChanges) {
        // The first change of an id wins: if the list holds 7 to remove and later 7 to add, only
        // the removal is written. An id is marked before its object is looked up, so one that
        // matches no object is not searched for again.
        std::vector<int> handled;
        for (const Change& change : elementRemovals.entries) {
            if (std::find(handled.begin(), handled.end(), change.id) != handled.end()) {
                continue;
            }
            handled.push_back(change.id);
            // An empty handle for findLoad to fill; it is read only after a match.
            LbcProxy object(nullptr);
            if (findLoad(*steps, change.id, kElementRemovalName, object)) {
                writeElementChange(model, deck, object,
                                   change.remove ? kModelChangeRemove : kModelChangeAdd);
            }
        }
    }
    if (!contactChanges.hasChanges || contactChanges.entries.empty()) {
        return 0;
    }
    // One object can stand in the load lists of several steps, so each id is kept once to avoid
    // writing its block twice.
    std::vector<int> contacts;
    walkStepLoads(*steps, [&contacts](const LbcProxy& lbc) {
        if (isContact(lbc.GetNeutralName()) &&
            std::find(contacts.begin(), contacts.end(), lbc.GetId()) == contacts.end()) {
            contacts.push_back(lbc.GetId());
        }
        // Answering false keeps the walk going through the last step, since all contacts are
        // wanted here and not just the first.
        return false;
    });
    for (int id : contacts) {
        // As with elements, the first change of the id counts; a contact without one is left
        // alone.
        const Change* change = changeOf(contactChanges, id);
        LbcProxy object(nullptr);
        if (change != nullptr && findLoad(*steps, id, nullptr, object)) {
            writeContactPairChange(model, deck, object,
                                   change->remove ? kModelChangeRemove : kModelChangeAdd);
        }
    }
    return 0;
}

// Appends the deck-safe names of this step's structural contacts that use the given pair
// parameter, without clearing the list first. A step number out of range adds nothing.
// writeChangeFriction only asks whether the list is empty, and takes the interaction names it
// writes from the deck's record.
void abqStep::findContactInteractions(std::vector<std::string>& names, int pairParameterId) {
    StepManager* steps = activeSteps(model);
    if (steps == nullptr || stepNumber < 1 || stepNumber > steps->NumSteps()) {
        return;
    }
    SsmoManager& ssmos = model->GetSsmoManager();
    // Steps are numbered from one but indexed from zero, so step 3 is read at index 2.
    LbcManager& lbcs = AttAccessProxy<StepManager>(steps, stepNumber - 1).GetLbcManager();
    for (int i = 0; i < lbcs.NumLbcs(); ++i) {
        const LbcProxy lbc(&lbcs, i);
        if (lbc.GetCategory() != eSIMULATION_OBJECT || !isStructuralContact(lbc.GetNeutralName()) ||
            !lbc.Has(LbcNames::kContactPairSsmo)) {
            continue;
        }
        const int parameter = lbc.GetInteger(LbcNames::kContactPairSsmo);
        // The id must also lead to an object of the pair parameter type in the manager; a
        // reference to an object that is gone does not count.
        if (parameter == pairParameterId && !ssmos.Find(parameter, kPairParameterType).Done()) {
            std::string name = lbc.GetName();
            makeDeckSafe(name);
            names.push_back(name);
        }
    }
}

// Goes through the step's friction changes in array order and writes one block for each
// interaction recorded under the change's parameter. A change that cannot be tied to a written
// contact is noted as skipped, and the loop carries on with the next.
int abqStep::writeChangeFriction(wabDeck& deck) {
    StepManager* steps = activeSteps(model);
    if (steps == nullptr || stepNumber < 1 || stepNumber > steps->NumSteps()) {
        return 0;
    }
    AttAccessProxy<StepManager> step(steps, stepNumber - 1);
    if (!step.Has(StepNames::kChangeFrictionInStep)) {
        return 0;
    }
    SsmoManager& ssmos = model->GetSsmoManager();
    for (int id : step.GetIntegerArray(StepNames::kChangeFrictionInStep)) {
        SsmoManager::Proxy change = ssmos.Find(id, kFrictionChangeType);
        // A change that is not found or selects no interaction gets -1, which skips the contact
        // search, leaves pairs empty and so leads to the skip below.
        const int parameter = !change.Done() && change.Has(SsmoNames::kSelectSurfaceInteraction)
                                  ? change.GetInteger(SsmoNames::kSelectSurfaceInteraction)
                                  : -1;
        std::vector<std::string> pairs;
        if (parameter >= 0) {
            findContactInteractions(pairs, parameter);
        }
        // The interaction as the contact writer named it (the interactions' book names a
        // parameter object's interaction once).
        const auto written = deck.interactionsOfParameters.find(parameter);
        if (pairs.empty() || written == deck.interactionsOfParameters.end()) {
            deck.skipItem("friction change", name + " #" + std::to_string(id),
                          "it names no contact interaction written in the deck");
            continue;
        }
        // The amplitude is the change's in this step, named by the amplitudes' book and written
        // once after the blocks of every interaction it scales.
        const Table curve = frictionAmplitude(change);
        std::string curveName;
        bool toWrite = false;
        if (curve.IsValid()) {
            // One curve is one amplitude in the deck, whichever writer met it first.
            std::vector<double> values;
            // Flattened in the order writeAmplitude uses: rows (0, 1) and (2, 0.5) become 0, 1, 2,
            // 0.5.
            for (int row = 0; row < curve.NumRows(); ++row) {
                for (const Table::Row* part :
                     {&curve.GetIndependentValues(row), &curve.GetDependentValues(row)}) {
                    values.insert(values.end(), part->begin(), part->end());
                }
            }
            curveName = claimAmplitudeCurve(deck, curve.GetName(), values, toWrite);
        }
        for (const std::string& interaction : written->second) {
            writeFrictionBlock(change, interaction, curveName, deck);
        }
        // Stays false when the change has no valid curve, so that no table is written without a
        // name.
        if (toWrite) {
            writeAmplitude(curve, curveName, deck);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
