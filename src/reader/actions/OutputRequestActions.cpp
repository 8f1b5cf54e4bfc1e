#include "reader/actions/OutputRequestActions.h"

#include <string>

#include "reader/actions/HistoryKeywordActions.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/history/abrHistory.h"
#include "reader/records/abrParameterId.h"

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
}

const ParameterRow kOutputParameterRows[] = {
    {B::NodeOutput, PARAM_OUTPUT_KIND, F::Integer, 0, KeepKind},
    {B::ElementOutput, PARAM_OUTPUT_KIND, F::Integer, 0, KeepKind},
    {B::NodeOutput, PARAM_FREQUENCY, F::Count, 0, ToStepParameter},
    {B::NodeOutput, PARAM_NSET, F::UpperText, 0, KeepPending},
    {B::ElementOutput, PARAM_FREQUENCY, F::Count, 0, ToStepParameter},
    {B::ElementOutput, PARAM_POSITION_OUTPUT, F::UpperText, 0, ToStepParameter},
    {B::ElementOutput, PARAM_ELSET, F::UpperText, 0, KeepPending},
    {B::ContactOutput, PARAM_FREQUENCY, F::Count, 0, ToStepParameter},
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
template <std::size_t N>
void StoreSetByGroup(Context& c, const GroupKey (&keys)[N], std::string& pending) {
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
    pending.clear();
    h.pendingOutputKind = 0;
    for (const GroupKey& row : keys) {
        h.ClearOutputGroup(row.group);
    }
}

void EndNodeOutput(Context& c, DeckBlock) {
    c.WriteLine("  ...Done parsing *NODE FILE Line");
    StoreSetByGroup(c, kNodeSetKeys, c.state.history.pendingNodeSet);
}

void EndElementOutput(Context& c, DeckBlock) {
    c.WriteLine("  ...Done parsing *EL FILE Line");
    StoreSetByGroup(c, kElementSetKeys, c.state.history.pendingElementSet);
}

void EndContactOutput(Context& c, DeckBlock) {
    c.WriteLine("  ...Done parsing *CONTACT FILE Line");
    HistoryActionState& h = c.state.history;
    StoreName(c, PARAM_CONTACT_OUTPUT_NSET, h.pendingNodeSet);
    StoreName(c, PARAM_CONTACT_OUTPUT_MASTER, h.pendingMaster);
    StoreName(c, PARAM_CONTACT_OUTPUT_SLAVE, h.pendingSlave);
}

const EndActionRow kOutputEnds[] = {
    {B::NodeOutput, EndNodeOutput},
    {B::ElementOutput, EndElementOutput},
    {B::ContactOutput, EndContactOutput},
};

}  // namespace

void AddOutputRequestActions(KeywordActionTable& table) {
    table.AddParameterRows(kOutputParameterRows);
    table.AddEndActions(kOutputEnds);
}

}  // namespace PelmorOrvia
