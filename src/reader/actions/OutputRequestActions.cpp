#include "reader/actions/OutputRequestActions.h"

#include <string>

#include "reader/actions/HistoryKeywordActions.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/base/DeckText.h"
#include "reader/history/abrHistory.h"
#include "reader/records/abrParameterId.h"
#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {
namespace {

using Context = KeywordActionContext;
using B = DeckBlock;
using F = ValueForm;

// The pending name each parameter of an output request fills.
struct PendingRow {
    int id;
    std::string HistoryActionState::*name;
};
const PendingRow kPendingNames[] = {
    {PARAM_NSET, &HistoryActionState::pendingNodeSet},
    {PARAM_ELSET, &HistoryActionState::pendingElementSet},
    {PARAM_MASTER, &HistoryActionState::pendingMaster},
    {PARAM_SLAVE, &HistoryActionState::pendingSlave},
};

void KeepPending(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    for (const PendingRow& row : kPendingNames) {
        if (row.id == id) {
            (c.state.history.*row.name).assign(value.text, value.TextLength());
        }
    }
}

void KeepKind(Context& c, DeckBlock, int, const abrParameterValue& value) {
    c.state.history.pendingOutputKind = value.intValue;
    c.state.history.pendingRequestLine = c.dataLine;
}

// FREQUENCY: on the request, and on the step at once (the last one given is the step's).
void KeepFrequency(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    c.state.history.pendingFrequency = value.intValue;
    c.state.history.stepFrequency = value.intValue;
    c.deck.history.SetStepParameter(id, value);
}

void NotHeld(Context& c, const std::string& keyword, const std::string& name,
             const std::string& value) {
    c.LeaveOutParameter(
        c.dataLine, name,
        "%s parameter %s is not held by the host: the request comes back without it",
        {keyword, value.empty() ? name : name + "=" + value});
}

// VARIABLE= of a node or element request: the host keeps the variables the lines list.
void NameVariable(Context& c, DeckBlock block, int, const abrParameterValue& value) {
    NotHeld(c, block == B::NodeOutput ? "*NODE OUTPUT" : "*ELEMENT OUTPUT", "VARIABLE",
            std::string(value.text, value.TextLength()));
}

// DIRECTIONS= of an element request (the grammar's own place for it).
void ElementDirections(Context& c, DeckBlock, int, const abrParameterValue& value) {
    const std::string text(value.text, value.TextLength());
    if (c.state.history.pendingOutputKind == 2 && text == "YES") {
        c.deck.history.AddStepParameter(PARAM_OUTPUT_DIRECTIONS, abrParameterValue::OfInt(1));
    } else if (text != "NO") {
        const int kind = c.state.history.pendingOutputKind;
        NotHeld(c, OutputRequestKeyword(B::ElementOutput, kind), "DIRECTIONS", text);
    }
}

const ParameterRow kOutputParameterRows[] = {
    {B::NodeOutput, PARAM_OUTPUT_KIND, F::Integer, 0, KeepKind},
    {B::ElementOutput, PARAM_OUTPUT_KIND, F::Integer, 0, KeepKind},
    {B::NodeOutput, PARAM_FREQUENCY, F::Count, 0, KeepFrequency},
    {B::NodeOutput, PARAM_NSET, F::UpperText, 0, KeepPending},
    {B::NodeOutput, PARAM_VARIABLE, F::UpperText, 0, NameVariable},
    {B::ElementOutput, PARAM_VARIABLE, F::UpperText, 0, NameVariable},
    {B::ElementOutput, PARAM_DIRECTION, F::UpperText, 0, ElementDirections},
    {B::ElementOutput, PARAM_FREQUENCY, F::Count, 0, KeepFrequency},
    {B::ElementOutput, PARAM_POSITION_OUTPUT, F::UpperText, 0, ToStepParameter},
    {B::ElementOutput, PARAM_ELSET, F::UpperText, 0, KeepPending},
    {B::ContactOutput, PARAM_FREQUENCY, F::Count, 0, KeepFrequency},
    {B::ContactOutput, PARAM_NSET, F::UpperText, 0, KeepPending},
    {B::ContactOutput, PARAM_MASTER, F::UpperText, 0, KeepPending},
    {B::ContactOutput, PARAM_SLAVE, F::UpperText, 0, KeepPending},
};

struct GroupKey {
    OutputGroup group;
    int key;
};

// The group slot the host keeps a set in: the group's key, but one slot for the thermal
// request's node and element output.
constexpr int kThermalSetSlot = 0;

// The set a request names as the host keeps it: "" for the whole model (no set, NALL or EALL).
std::string HeldSetName(const std::string& pending) {
    return pending.empty() || SameWithoutBlanks(pending, "NALL") ||
                   SameWithoutBlanks(pending, "EALL")
               ? std::string()
               : pending;
}

std::string SetText(const std::string& held) {
    return held.empty() ? "the whole model" : "set " + held;
}

// Names the request when a group it asks for already holds another set in this step.
void CheckHeldSet(Context& c, DeckBlock block, int key, const std::string& pending) {
    HistoryActionState& h = c.state.history;
    const int slot = h.stepDialog == StepOutputDialog::Thermal ? kThermalSetSlot : key;
    const std::string wanted = HeldSetName(pending);
    const auto [held, first] = h.stepOutputSets.emplace(slot, wanted);
    if (first || held->second == wanted) {
        return;
    }
    c.WarnLine(h.pendingRequestLine,
               "%s asks for output on %s, but an earlier request of the step asks for that "
               "output on %s and the host keeps one set for both: the request comes back on %s",
               {OutputRequestKeyword(block, h.pendingOutputKind), SetText(wanted),
                SetText(held->second), SetText(held->second)});
}

// In the order the first match wins.
const GroupKey kNodeSetKeys[] = {
    {OutputGroup::Displacement, PARAM_NODE_OUTPUT_SET_DISPLACEMENT},
    {OutputGroup::ReactionForce, PARAM_NODE_OUTPUT_SET_REACTION},
    {OutputGroup::Heat, PARAM_NODE_OUTPUT_SET_HEAT},
};
const GroupKey kElementSetKeys[] = {
    {OutputGroup::Stress, PARAM_ELEMENT_OUTPUT_SET_STRESS},
    {OutputGroup::Strain, PARAM_ELEMENT_OUTPUT_SET_STRAIN},
    {OutputGroup::Energy, PARAM_ELEMENT_OUTPUT_SET_ENERGY},
    {OutputGroup::Heat, PARAM_ELEMENT_OUTPUT_SET_HEAT},
};

void StoreName(Context& c, int key, std::string& pending) {
    if (!pending.empty()) {
        c.deck.history.AddStepParameter(key, abrParameterValue::OfText(pending.c_str()));
    }
    pending.clear();
}

// Stores the pending set under the key of every group asked for and adds the request's kind to
// the step's when it asked for one, then clears the set, the kind and every group of the table.
template <std::size_t N>
void StoreSetByGroup(Context& c, DeckBlock block, const GroupKey (&keys)[N], std::string& pending) {
    HistoryActionState& h = c.state.history;
    bool asked = false;
    for (const GroupKey& row : keys) {
        if (h.HasOutputGroup(row.group)) {
            if (!asked) {
                h.stepRequestFrequencies.push_back({h.pendingRequestLine, h.pendingFrequency});
                if (h.pendingOutputKind == kPrintKind || h.pendingOutputKind == kFileKind) {
                    const auto given = h.totalsByLine.find(h.pendingRequestLine);
                    h.stepTotals.push_back({h.pendingRequestLine, block == B::ElementOutput,
                                            given != h.totalsByLine.end() ? given->second : "NO"});
                }
            }
            asked = true;
            CheckHeldSet(c, block, row.key, pending);
            if (!pending.empty()) {
                c.deck.history.AddStepParameter(row.key,
                                                abrParameterValue::OfText(pending.c_str()));
            }
        }
    }
    if (asked && h.pendingOutputKind != 0) {
        c.deck.history.AddStepOutputKind(h.pendingOutputKind);
        h.stepOutputKinds |= h.pendingOutputKind;
    }
    pending.clear();
    h.pendingOutputKind = 0;
    h.pendingRequestLine = 0;
    h.pendingFrequency = -1;
    for (const GroupKey& row : keys) {
        h.ClearOutputGroup(row.group);
    }
}

void EndNodeOutput(Context& c, DeckBlock block) {
    c.WriteLine("  ...Done parsing *NODE FILE Line");
    StoreSetByGroup(c, block, kNodeSetKeys, c.state.history.pendingNodeSet);
}

void EndElementOutput(Context& c, DeckBlock block) {
    c.WriteLine("  ...Done parsing *EL FILE Line");
    HistoryActionState& h = c.state.history;
    if (h.globalPrintLines.count(h.pendingRequestLine) != 0) {
        h.globalElementPrints.push_back({h.pendingRequestLine, h.pendingElementSet});
    }
    StoreSetByGroup(c, block, kElementSetKeys, c.state.history.pendingElementSet);
}

void EndContactOutput(Context& c, DeckBlock) {
    c.WriteLine("  ...Done parsing *CONTACT FILE Line");
    HistoryActionState& h = c.state.history;
    StoreName(c, PARAM_CONTACT_OUTPUT_NSET, h.pendingNodeSet);
    StoreName(c, PARAM_CONTACT_OUTPUT_MASTER, h.pendingMaster);
    StoreName(c, PARAM_CONTACT_OUTPUT_SLAVE, h.pendingSlave);
    h.pendingRequestLine = 0;
    h.pendingFrequency = -1;
}

const EndActionRow kOutputEnds[] = {
    {B::NodeOutput, EndNodeOutput},
    {B::ElementOutput, EndElementOutput},
    {B::ContactOutput, EndContactOutput},
};

// An option the host holds: the keyword, the option's name and value, and its step key; a note
// says how the request comes back when the host holds more than the option asks for (a remark:
// nothing the deck asks for is lost).
struct HeldOption {
    int keyword;
    const char* name;
    const char* value;
    int key;  // 0: the solver's default, nothing to keep
    const char* note = nullptr;
};
const HeldOption kHeldOptions[] = {
    {KW_NODE_PRINT, "TOTALS", "YES", PARAM_OUTPUT_TOTALS},
    {KW_NODE_FILE, "TOTALS", "YES", PARAM_OUTPUT_TOTALS},
    {KW_NODE_PRINT, "TOTALS", "ONLY", PARAM_OUTPUT_TOTALS_ONLY},
    {KW_NODE_FILE, "TOTALS", "ONLY", PARAM_OUTPUT_TOTALS_ONLY},
    {KW_NODE_PRINT, "TOTALS", "NO", 0},
    {KW_NODE_FILE, "TOTALS", "NO", 0},
    {KW_EL_PRINT, "TOTALS", "YES", PARAM_OUTPUT_EL_TOTALS},
    {KW_EL_PRINT, "TOTALS", "ONLY", PARAM_OUTPUT_EL_TOTALS_ONLY},
    {KW_EL_PRINT, "TOTALS", "NO", 0},
    {KW_NODE_PRINT, "SUMMARY", "NO", PARAM_OUTPUT_NO_SUMMARY},
    {KW_NODE_FILE, "SUMMARY", "NO", PARAM_OUTPUT_NO_SUMMARY},
    {KW_NODE_PRINT, "SUMMARY", "YES", 0},
    {KW_NODE_FILE, "SUMMARY", "YES", 0},
    {KW_NODE_FILE, "GLOBAL", "NO", PARAM_OUTPUT_DIRECTIONS},
    {KW_NODE_FILE, "GLOBAL", "YES", 0},
    {KW_EL_FILE, "DIRECTIONS", "YES", PARAM_OUTPUT_DIRECTIONS},
    {KW_EL_FILE, "DIRECTIONS", "NO", 0},
    {KW_EL_PRINT, "DIRECTIONS", "NO", 0},
    {KW_EL_PRINT, "GLOBAL", "NO", 0},
    {KW_ELEMENT_OUTPUT, "DIRECTIONS", "NO", 0},
    {KW_OUTPUT, "FIELD", nullptr, 0},
    {KW_OUTPUT, "DIAGNOSTICS", nullptr, 0},
};

}  // namespace

namespace {

// The host holds one TOTALS for a step's node requests (print and file) and one for its element
// requests: ONLY when a request gives ONLY, else YES when one gives YES. A request that gives
// less comes back with it: one that gives YES or none comes back with its totals alone, its
// table lost (named, passed over); one that gives none comes back with a totals line more (a
// remark: nothing is lost).
void NameTotalsNotHeld(KeywordActionContext& c) {
    HistoryActionState& h = c.state.history;
    for (const bool element : {false, true}) {
        std::string held = "NO";
        for (const HistoryActionState::RequestTotals& request : h.stepTotals) {
            if (request.element == element && request.totals != held &&
                (request.totals == "ONLY" || held == "NO")) {
                held = request.totals;
            }
        }
        for (const HistoryActionState::RequestTotals& request : h.stepTotals) {
            if (request.element != element || request.totals == held) {
                continue;
            }
            const char* const kind = element ? "element" : "node";
            if (held == "ONLY") {
                c.WarnLine(request.line,
                           "the output request gives TOTALS=%s, but another %s request of the "
                           "step gives TOTALS=ONLY and the host keeps one for the step's %s "
                           "requests: the request comes back with its totals only",
                           {request.totals, kind, kind});
            } else {
                c.RemarkLine(request.line,
                             "the output request gives TOTALS=%s, but another %s request of "
                             "the step gives TOTALS=%s and the host keeps one for the step's %s "
                             "requests: the request comes back with its totals as well",
                             {request.totals, kind, held, kind});
            }
        }
    }
}

}  // namespace

std::string OutputRequestKeyword(DeckBlock block, int kind) {
    static const char* const kNodeKeywords[] = {"*NODE PRINT", "*NODE FILE", "*NODE OUTPUT"};
    static const char* const kElementKeywords[] = {"*EL PRINT", "*EL FILE", "*ELEMENT OUTPUT"};
    const int index = kind == 1 ? 0 : kind == 2 ? 1 : 2;
    if (block == B::NodeOutput) {
        return kNodeKeywords[index];
    }
    if (block == B::ElementOutput) {
        return kElementKeywords[index];
    }
    return "*CONTACT PRINT/FILE/OUTPUT";
}

void StartStepOutputs(KeywordActionContext& c) {
    HistoryActionState& h = c.state.history;
    h.stepDialog = StepOutputDialog::Unknown;
    h.stepOutputSets.clear();
    h.stepRequestFrequencies.clear();
    h.stepTotals.clear();
    h.totalsByLine.clear();
    h.stepOutputKinds = 0;
    h.stepFrequency = -1;
    h.stepVariables.clear();
}

void SetStepOutputDialog(KeywordActionContext& c, DeckBlock procedure) {
    c.state.history.stepDialog =
        procedure == B::HeatTransfer ? StepOutputDialog::Thermal : StepOutputDialog::Structural;
}

void EndStepOutputs(KeywordActionContext& c) {
    HistoryActionState& h = c.state.history;
    // The solver reads one output frequency for a step's requests, print and file alike: the
    // last FREQUENCY given in the step, else the one in force from the steps before. The host
    // keeps it on the step's request; a request that gives another is noted (it changes
    // nothing either computes).
    const int held = h.stepFrequency >= 0 ? h.stepFrequency : h.carriedFrequency;
    if (h.stepFrequency < 0 && held != 1 && !h.stepRequestFrequencies.empty()) {
        abrParameterValue carried = abrParameterValue::OfInt(held);
        carried.doubleValue = held;
        c.deck.history.SetStepParameter(PARAM_FREQUENCY, carried);
    }
    for (const HistoryActionState::RequestFrequency& request : h.stepRequestFrequencies) {
        if (request.frequency >= 0 && request.frequency != held) {
            c.RemarkLine(request.line,
                         "the output request's FREQUENCY=%s is not the step's: the solver reads "
                         "the last one a request of the step gives, FREQUENCY=%s, for every "
                         "request of the step, as the host keeps it",
                         {std::to_string(request.frequency), std::to_string(held)});
        }
    }
    h.carriedFrequency = held;
    // A step that asks for output keeps it in the host, where a kind it does not ask for is
    // written switched off; the solver would keep an earlier step's requests of that kind.
    static const struct {
        int kind;
        const char* keywords;
    } kCarriedKinds[] = {{1, "*NODE PRINT and *EL PRINT"}, {2, "*NODE FILE and *EL FILE"}};
    for (const auto& row : kCarriedKinds) {
        if (!h.stepRequestFrequencies.empty() && (h.stepOutputKinds & row.kind) == 0 &&
            (h.earlierOutputKinds & row.kind) != 0) {
            c.WarnLine(h.stepRequestFrequencies.front().line,
                       "the step of this output request gives no %s request: the solver keeps an "
                       "earlier step's, but the host keeps the step's output request whole, and "
                       "the step comes back with that output switched off",
                       {row.keywords});
        }
    }
    // A variable a request gives comes back under every kind of request the step has (both
    // files when no request says: the host's default): named at its line for each kind the
    // deck did not give it under.
    const int heldKinds = h.stepOutputKinds != 0 ? h.stepOutputKinds : 1 | 2;
    for (const auto& [key, given] : h.stepVariables) {
        for (const int kind : {1, 2, 4}) {
            if ((heldKinds & kind) == 0 || (given.kinds & kind) != 0 || given.kinds == 0) {
                continue;
            }
            const auto block = static_cast<DeckBlock>(given.block);
            c.WarnLine(given.line,
                       "%s output variable %s comes back under %s as well: the host holds one "
                       "list of output variables for the step's printed, file and database "
                       "output",
                       {OutputRequestKeyword(block, given.firstKind), given.name,
                        OutputRequestKeyword(block, kind)});
        }
    }
    NameTotalsNotHeld(c);
    h.earlierOutputKinds |= h.stepOutputKinds;
    StartStepOutputs(c);
}

void OutputRequestOption(KeywordActionContext& c, int keyword, const std::string& name,
                         const std::string& value) {
    const std::string given = UpperCaseCopy(value);
    if (name == "TOTALS" &&
        (keyword == KW_NODE_PRINT || keyword == KW_NODE_FILE || keyword == KW_EL_PRINT)) {
        c.state.history.totalsByLine[c.dataLine] = given;
    }
    if (keyword == KW_EL_PRINT && name == "GLOBAL" && given == "YES") {
        c.state.history.globalPrintLines.insert(c.dataLine);
    }
    for (const HeldOption& row : kHeldOptions) {
        if (row.keyword == keyword && name == row.name &&
            (row.value == nullptr || given == row.value)) {
            if (row.key != 0) {
                c.deck.history.AddStepParameter(row.key, abrParameterValue::OfInt(1));
            }
            // The host holds more than the deck asks for, and loses nothing of it: a note, no
            // warning, nothing passed over.
            if (row.note != nullptr) {
                c.RemarkLine(c.dataLine, row.note, {DeckTokenName(keyword)});
            }
            return;
        }
    }
    NotHeld(c, DeckTokenName(keyword), name, given);
}

void AddOutputRequestActions(KeywordActionTable& table) {
    static constexpr KnownValuesRow kKnownValues[] = {
        {B::ElementOutput, PARAM_POSITION_OUTPUT,
         "INTEGRATION POINTS|CENTROIDAL|AVERAGED AT NODES|NODES"},
    };
    table.KnowValues(kKnownValues);
    table.AddParameterRows(kOutputParameterRows);
    table.AddEndActions(kOutputEnds);
    // *OUTPUT's options reach OutputRequestOption; its end has nothing to do.
    table.SetEndAction(DeckBlock::Output, [](Context&, DeckBlock) {});
}

}  // namespace PelmorOrvia
