#include "reader/actions/OutputRequestActions.h"

#include <string>

#include "catalog/WriterSets.h"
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

bool KeepPending(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    for (const PendingRow& row : kPendingNames) {
        if (row.id == id) {
            (c.state.history.*row.name).assign(value.text, value.TextLength());
            return true;
        }
    }
    return false;
}

bool KeepKind(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    if (id != PARAM_OUTPUT_KIND) {
        return false;
    }
    c.state.history.pendingOutputKind = value.intValue;
    c.state.history.pendingRequestLine = c.dataLine;
    return true;
}

// FREQUENCY: on the request, and on the step at once (the last one given is the step's).
bool KeepFrequency(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    if (id != PARAM_FREQUENCY) {
        return false;
    }
    c.state.history.pendingFrequency = value.intValue;
    c.state.history.stepFrequency = value.intValue;
    c.deck.history.SetStepParameter(id, value);
    return true;
}

void NotHeld(Context& c, const std::string& keyword, const std::string& name,
             const std::string& value) {
    c.LeaveOutParameter(
        c.dataLine, name,
        "%s parameter %s is not held by the host: the request comes back without it",
        {keyword, value.empty() ? name : name + "=" + value});
}

// VARIABLE= of a node or element request: the host keeps the variables the lines list.
// The value is left out and named here, at its line: the parameter is heard, never named twice.
bool NameVariable(Context& c, DeckBlock block, int id, const abrParameterValue& value) {
    if (id != PARAM_VARIABLE) {
        return false;
    }
    NotHeld(c, block == B::NodeOutput ? "*NODE OUTPUT" : "*ELEMENT OUTPUT", "VARIABLE",
            std::string(value.text, value.TextLength()));
    return true;
}

// DIRECTIONS= of an element request (the grammar's own place for it).
bool ElementDirections(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    if (id != PARAM_DIRECTION) {
        return false;
    }
    const std::string text(value.text, value.TextLength());
    if (c.state.history.pendingOutputKind == 2 && text == "YES") {
        c.deck.history.AddStepParameter(PARAM_OUTPUT_DIRECTIONS, abrParameterValue::OfInt(1));
        c.state.history.localDirectionLines.insert(c.dataLine);
    } else if (text != "NO") {
        const int kind = c.state.history.pendingOutputKind;
        NotHeld(c, OutputRequestKeyword(B::ElementOutput, kind), "DIRECTIONS", text);
    }
    return true;
}

// POSITION of an element request: on the step, and on the request.
bool KeepPosition(Context& c, DeckBlock block, int id, const abrParameterValue& value) {
    if (id != PARAM_POSITION_OUTPUT) {
        return false;
    }
    ToStepParameter(c, block, id, value);
    c.state.history.pendingPosition.assign(value.text, value.TextLength());
    return true;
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
    {B::ElementOutput, PARAM_POSITION_OUTPUT, F::UpperText, 0, KeepPosition},
    {B::ElementOutput, PARAM_ELSET, F::UpperText, 0, KeepPending},
    {B::ContactOutput, PARAM_OUTPUT_KIND, F::Integer, 0, KeepKind},
    {B::ContactOutput, PARAM_FREQUENCY, F::Count, 0, KeepFrequency},
    {B::ContactOutput, PARAM_NSET, F::UpperText, 0, KeepPending},
    {B::ContactOutput, PARAM_MASTER, F::UpperText, 0, KeepPending},
    {B::ContactOutput, PARAM_SLAVE, F::UpperText, 0, KeepPending},
};

struct GroupKey {
    OutputGroup group;
    int key;
};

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
// The request as the deck gives it, on the step, when its lines name a variable the import
// reads (a bare keyword line asks for nothing); its keyword line's options are taken out of the
// step's maps.
void KeepRequest(Context& c, DeckBlock block, const std::string& set) {
    HistoryActionState& h = c.state.history;
    const int line = h.pendingRequestLine;
    abrOutputRequest request;
    request.line = line;
    request.element = block == B::ElementOutput;
    request.contact = block == B::ContactOutput;
    request.kind = h.pendingOutputKind;
    request.set = set;
    if (request.contact) {
        request.master = h.pendingMaster;
        request.slave = h.pendingSlave;
    }
    request.variables = std::move(h.pendingVariables);
    request.frequency = h.pendingFrequency;
    request.position = std::move(h.pendingPosition);
    const auto totals = h.totalsByLine.find(line);
    if (totals != h.totalsByLine.end()) {
        request.totals = totals->second;
        h.totalsByLine.erase(totals);
    }
    request.localDirections = h.localDirectionLines.erase(line) != 0;
    request.noSummary = h.noSummaryLines.erase(line) != 0;
    h.pendingVariables.clear();
    h.pendingPosition.clear();
    if (request.variables.empty()) {
        return;
    }
    h.stepRequestFrequencies.push_back({line, request.frequency});
    // A node or element print request without a set: Abaqus prints the whole model, ccx nothing.
    if (request.kind == kPrintKind && request.set.empty() && !request.contact) {
        const bool element = request.element;
        c.RemarkLine(line,
                     "%s gives no %s: Abaqus prints every %s, ccx prints nothing; the request "
                     "comes back on the whole model (%s=%s)",
                     {OutputRequestKeyword(block, kPrintKind), element ? "ELSET" : "NSET",
                      element ? "element" : "node", element ? "ELSET" : "NSET",
                      element ? kAllElementsSetName : kAllNodesSetName});
    }
    c.deck.history.AddStepOutputRequest(std::move(request));
}

template <std::size_t N>
void StoreSetByGroup(Context& c, DeckBlock block, const GroupKey (&keys)[N], std::string& pending) {
    HistoryActionState& h = c.state.history;
    bool asked = false;
    for (const GroupKey& row : keys) {
        if (h.HasOutputGroup(row.group)) {
            asked = true;
            if (!pending.empty()) {
                c.deck.history.AddStepParameter(row.key,
                                                abrParameterValue::OfText(pending.c_str()));
            }
        }
    }
    if (asked && h.pendingOutputKind != 0) {
        c.deck.history.AddStepOutputKind(h.pendingOutputKind);
    }
    KeepRequest(c, block, pending);
    pending.clear();
    h.pendingOutputKind = 0;
    h.pendingRequestLine = 0;
    h.pendingFrequency = -1;
    for (const GroupKey& row : keys) {
        h.ClearOutputGroup(row.group);
    }
}

// "  ...Done parsing *NODE PRINT Line": the keyword the request was given by.
void DoneLine(Context& c, DeckBlock block) {
    c.WriteLine("  ...Done parsing " +
                OutputRequestKeyword(block, c.state.history.pendingOutputKind) + " Line");
}

void EndNodeOutput(Context& c, DeckBlock block) {
    DoneLine(c, block);
    StoreSetByGroup(c, block, kNodeSetKeys, c.state.history.pendingNodeSet);
}

void EndElementOutput(Context& c, DeckBlock block) {
    DoneLine(c, block);
    HistoryActionState& h = c.state.history;
    if (h.globalPrintLines.count(h.pendingRequestLine) != 0) {
        h.globalElementPrints.push_back({h.pendingRequestLine, h.pendingElementSet});
    }
    StoreSetByGroup(c, block, kElementSetKeys, c.state.history.pendingElementSet);
}

void EndContactOutput(Context& c, DeckBlock block) {
    DoneLine(c, block);
    HistoryActionState& h = c.state.history;
    KeepRequest(c, block, h.pendingNodeSet);
    StoreName(c, PARAM_CONTACT_OUTPUT_NSET, h.pendingNodeSet);
    StoreName(c, PARAM_CONTACT_OUTPUT_MASTER, h.pendingMaster);
    StoreName(c, PARAM_CONTACT_OUTPUT_SLAVE, h.pendingSlave);
    h.pendingOutputKind = 0;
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

std::string OutputRequestKeyword(DeckBlock block, int kind) {
    static const char* const kNodeKeywords[] = {"*NODE PRINT", "*NODE FILE", "*NODE OUTPUT"};
    static const char* const kElementKeywords[] = {"*EL PRINT", "*EL FILE", "*ELEMENT OUTPUT"};
    static const char* const kContactKeywords[] = {"*CONTACT PRINT", "*CONTACT FILE",
                                                   "*CONTACT OUTPUT"};
    const int index = kind == 1 ? 0 : kind == 2 ? 1 : 2;
    if (block == B::NodeOutput) {
        return kNodeKeywords[index];
    }
    if (block == B::ElementOutput) {
        return kElementKeywords[index];
    }
    return kContactKeywords[index];
}

void StartStepOutputs(KeywordActionContext& c) {
    HistoryActionState& h = c.state.history;
    h.stepDialog = StepOutputDialog::Unknown;
    h.stepRequestFrequencies.clear();
    h.totalsByLine.clear();
    h.localDirectionLines.clear();
    h.noSummaryLines.clear();
    h.stepFrequency = -1;
}

void SetStepOutputDialog(KeywordActionContext& c, DeckBlock procedure) {
    c.state.history.stepDialog =
        procedure == B::HeatTransfer ? StepOutputDialog::Thermal : StepOutputDialog::Structural;
}

void EndStepOutputs(KeywordActionContext& c) {
    HistoryActionState& h = c.state.history;
    // ccx reads one output frequency for a step's requests, print and file alike: the last
    // FREQUENCY given in the step, else the one in force from the steps before. The step's
    // summary of its requests keeps that one; the host keeps each request's own as given, and a
    // request that gives another is noted (ccx reads the re-export as it reads the deck).
    const int held = h.stepFrequency >= 0 ? h.stepFrequency : h.carriedFrequency;
    if (h.stepFrequency < 0 && held != 1 && !h.stepRequestFrequencies.empty()) {
        abrParameterValue carried = abrParameterValue::OfInt(held);
        carried.doubleValue = held;
        c.deck.history.SetStepParameter(PARAM_FREQUENCY, carried);
    }
    for (const HistoryActionState::RequestFrequency& request : h.stepRequestFrequencies) {
        if (request.frequency >= 0 && request.frequency != held) {
            c.RemarkLine(request.line,
                         "the output request's FREQUENCY=%s is not the step's: ccx reads "
                         "the last one a request of the step gives, FREQUENCY=%s, for every "
                         "request of the step",
                         {std::to_string(request.frequency), std::to_string(held)});
        }
    }
    h.carriedFrequency = held;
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
    if ((keyword == KW_NODE_FILE && name == "GLOBAL" && given == "NO") ||
        (keyword == KW_EL_FILE && name == "DIRECTIONS" && given == "YES")) {
        c.state.history.localDirectionLines.insert(c.dataLine);
    }
    if ((keyword == KW_NODE_PRINT || keyword == KW_NODE_FILE) && name == "SUMMARY" &&
        given == "NO") {
        c.state.history.noSummaryLines.insert(c.dataLine);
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
    if (keyword == KW_EL_PRINT && name == "GLOBAL" && given == "YES") {
        // The request comes back in the form the host holds, the elements' own systems: a
        // change the listing states as the deck would state it.
        c.ChangeParameter(c.dataLine, name, "GLOBAL=NO",
                          "*EL PRINT parameter GLOBAL=YES is not held by the host: the request "
                          "comes back as GLOBAL=NO, its values in the elements' own systems");
        return;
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
