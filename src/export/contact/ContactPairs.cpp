#include "export/contact/ContactPairs.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "export/contact/ClearanceContacts.h"
#include "export/contact/ContactPairParams.h"
#include "export/contact/ContactUnset.h"
#include "export/contact/wabContact.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LbcRegionName.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

namespace {

using LbcProxy = AttAccessProxy<LbcManager>;
using ContactWriter = int (*)(FeModel*, const LbcProxy&, wabDeck&);

const struct {
    const char* neutralName;
    ContactWriter writer;
} kContactKinds[] = {
    {LbcTypes::kManualSurfaceToSurfaceContact, wabSurfaceContact},
    {LbcTypes::kAutoSurfaceToSurfaceContact, wabSurfaceContact},
    {LbcTypes::kManualSurfaceToSurfaceThermalContact, wabThermalContact},
    {LbcTypes::kAutoSurfaceToSurfaceThermalContact, wabThermalContact},
    {LbcTypes::kManualAbaqusClearanceContact, wabClearanceContact},
    {LbcTypes::kAutoAbaqusClearanceContact, wabClearanceContact},
    {LbcTypes::kManualAbaqusClearanceBoltContact, wabBoltClearanceContact},
    {LbcTypes::kAutoAbaqusClearanceBoltContact, wabBoltClearanceContact},
};

// The place of the object being written among the objects of its id in its step.
struct ContactOccurrence {
    int k = 0;
};

ContactWriter writerOf(const std::string& neutralName) {
    for (const auto& kind : kContactKinds) {
        if (neutralName == kind.neutralName) {
            return kind.writer;
        }
    }
    return nullptr;
}

// "contact surface behavior" of a thermal pair: which gap conductance blocks follow.
const struct {
    int behavior;
    bool clearance;
    bool pressure;
} kGapConductanceBlocks[] = {
    {0, true, false},
    {1, false, true},
    {2, true, true},
};

// The "contact pair param" object a pair refers to. An id that no such object has is a reference
// no host pair holds: named (the pair is written with the parameters' defaults).
AttAccessProxy<SsmoManager> pairParameters(FeModel* model, const LbcProxy& entry, int id) {
    AttAccessProxy<SsmoManager> parameters =
        model->GetSsmoManager().Find(id, SsmoTypes::kContactPairParam);
    if (parameters.Done() && id > 0) {
        NoteReadRefusal("the contact parameters of \"" + entry.GetName() + "\"",
                        "the host answered id " + std::to_string(id) +
                            ", which no contact parameter object has");
    }
    return parameters;
}

// A code of a thermal pair's own in [0, highest]; a value left unset (either unset value) and
// another value, which no host pair holds and is named, read as they stand.
int contactCode(const LbcProxy& entry, const char* name, int highest) {
    const int code = entry.GetInteger(name);
    if (code == kUnsetInteger || code == kContactUnset) {
        return code;
    }
    return NotedHostCode(code, 0, highest, [&entry, name] {
        return std::string("the \"") + name + "\" of \"" + entry.GetName() + "\"";
    });
}

}  // namespace

int wabContactPairs(FeModel* model, wabDeck& deck) {
    Solution* solution = model->GetActiveSolution();
    if (solution == nullptr) {
        return 0;
    }
    StepManager& steps = solution->GetStepManager();
    // An object in several steps is written once. The model gives contact objects of one name
    // and kind one id: objects of one id in one step are as many objects, each written (the k-th
    // of a step is the k-th written before).
    std::unordered_map<int, int> written;
    for (int j = 0; j < steps.NumSteps(); ++j) {
        LbcManager& entries = AttAccessProxy<StepManager>(&steps, j).GetLbcManager();
        std::unordered_map<int, int> met;
        for (int i = 0; i < entries.NumLbcs(); ++i) {
            const LbcProxy entry(&entries, i);
            const int k = met[entry.GetId()]++;
            if (k < written[entry.GetId()]) {
                continue;
            }
            written[entry.GetId()] = k + 1;
            deck.book<ContactOccurrence>().k = k;
            if (const ContactWriter writer = writerOf(entry.GetNeutralName())) {
                writer(model, entry, deck);
            }
        }
    }
    return 0;
}

std::string contactPairIdentity(wabDeck& deck, const LbcProxy& entry) {
    const int k = deck.book<ContactOccurrence>().k;
    return "pair:" + std::to_string(entry.GetId()) + (k > 0 ? ":" + std::to_string(k) : "");
}

void readContactPair(FeModel* model, wabDeck& deck, const LbcProxy& entry, wabContact& contact) {
    const int parameterId = entry.GetInteger(LbcNames::kContactPairSsmo);
    const AttAccessProxy<SsmoManager> parameters = pairParameters(model, entry, parameterId);
    readContactPairParams(parameters, contact);
    contact.pairName = entry.GetName();
    makeDeckSafe(contact.pairName);
    contact.interactionName = contact.pairName;
    contact.interactionIdentity = contactPairIdentity(deck, entry);
    // The interaction is the parameter object: its name, shared by the pairs that refer to it.
    if (!parameters.Done()) {
        contact.parametersId = parameterId;
    }
    if (!parameters.Done() && readsAsName(parameters.GetName())) {
        contact.interactionName = parameters.GetName();
        makeDeckSafe(contact.interactionName);
        contact.interactionKey = parameterId;
    }
    getLbcRegionName(model, deck, entry, LbcNames::kSourceRegion, contact.masterName);
    getLbcRegionName(model, deck, entry, LbcNames::kTargetRegion, contact.slaveName);
}

int wabSurfaceContact(FeModel* model, const LbcProxy& entry, wabDeck& deck) {
    wabContact contact;
    readContactPair(model, deck, entry, contact);
    return contact.wabFormat(deck);
}

int wabThermalContact(FeModel* model, const LbcProxy& entry, wabDeck& deck) {
    std::string master;
    std::string slave;
    getLbcRegionName(model, deck, entry, LbcNames::kSourceRegion, master);
    getLbcRegionName(model, deck, entry, LbcNames::kTargetRegion, slave);
    // The interaction is named after the pair's parameter object where it has a name (as for a
    // mechanical pair), else after the pair; each thermal pair defines its own.
    std::optional<AttAccessProxy<SsmoManager>> parameters;
    if (entry.Has(LbcNames::kContactPairSsmo)) {
        parameters = pairParameters(model, entry, entry.GetInteger(LbcNames::kContactPairSsmo));
    }
    std::string name = entry.GetName();
    if (parameters && !parameters->Done() && readsAsName(parameters->GetName())) {
        name = parameters->GetName();
    }
    makeDeckSafe(name);
    name = deckNameBook(deck, DeckNameSpace::kInteractions)
               .claim(contactPairIdentity(deck, entry),
                      readsAsName(name) ? name : "ORVIA_INTERACTION", false);
    // 1 is surface to surface; absent or 0 node to surface (another code is named).
    const bool surfaceToSurface =
        entry.Has(SsmoNames::kTypeOption) &&
        NotedHostCode(entry.GetInteger(SsmoNames::kTypeOption), 0, 1,
                      [&entry] { return "the contact type of \"" + entry.GetName() + "\""; }) == 1;
    deck.writeText("*CONTACT PAIR").writeText(contactTypeOption(surfaceToSurface ? 1 : 0));
    deck.writeText(", INTERACTION=").writeString(name).writeText("\n");
    deck.writeText(" ").writeString(slave).writeText(", ").writeString(master).writeText("\n");
    deck.writeText("*SURFACE INTERACTION, NAME=").writeString(name).writeText("\n");
    // The contact the conductance acts across (CalculiX needs the surface behaviour before it).
    if (parameters) {
        wabContact contact;
        readContactPairParams(*parameters, contact);
        contact.surfaceBehavior.wabFormat(deck);
        contact.friction.wabFormat(deck);
    }
    // Which gap conductance blocks follow: one of the table's codes; the stand-in's unset value
    // (no conductance) too. Another code is named.
    const int behavior = entry.Has(SsmoNames::kContactSurfaceBehavior)
                             ? contactCode(entry, SsmoNames::kContactSurfaceBehavior, 2)
                             : entry.GetInteger(SsmoNames::kContactSurfaceBehavior);
    for (const auto& blocks : kGapConductanceBlocks) {
        if (blocks.behavior != behavior) {
            continue;
        }
        if (blocks.clearance) {
            deck.writeText("*GAP CONDUCTANCE\n");
            writeGapConductanceRows(entry.GetTable(LbcNames::kClearanceDependencyField), deck);
        }
        if (blocks.pressure) {
            deck.writeText("*GAP CONDUCTANCE, PRESSURE\n");
            writeGapConductanceRows(entry.GetTable(LbcNames::kPressureDependencyField), deck);
        }
    }
    return 0;
}

int writeGapConductanceRows(Table table, wabDeck& deck) {
    for (int row = 0; row < table.NumRows(); ++row) {
        const Table::Row& conductance = table.GetDependentValues(row);
        const Table::Row& variable = table.GetIndependentValues(row);
        if (conductance.empty() || variable.empty()) {
            continue;
        }
        deck.writeReal(conductance.front()).writeText(",").writeReal(variable.front());
        deck.writeText("\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
