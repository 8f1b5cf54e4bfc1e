/*
 * Gathers a deck's history data and answers queries about it by 1-based numbers. A reader fills
 * work objects field by field; an Add call or EndStep moves the finished one into its list and
 * starts an empty one. Queries by step or block number go through Select, which also makes that
 * step the one later step writers change. Block numbers come from an index built on demand, which
 * has to be marked stale whenever the steps' blocks change. BuildStepLoadStates rewrites those
 * blocks in place, so block numbers and pointers taken before it no longer hold.
 */
#include "reader/history/abrHistory.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>

#include "pelmor_api/errors/Invariant.h"
#include "reader/base/DeckText.h"
#include "reader/elements/abrElementBlock.h"
#include "reader/elements/abrElementList.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/StepLoadState.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

// Entry i is the id of the i-th time value: SetStepTimeData stores and StepTimeValues reads
// through this table. A new order would keep those two in agreement but put the values under other
// ids for a caller of GetStepParameter.
constexpr int kTimeIds[] = {PARAM_STEP_TIME_1, PARAM_STEP_TIME_2, PARAM_STEP_TIME_3,
                            PARAM_STEP_TIME_4};
constexpr const char* kUnknownProcedure = "UNKNOWN";
constexpr const char* kWithStrain = "WITHSTRAIN";
constexpr const char* kNoAmplitude = "UNKNOWN";
constexpr const char* kOpNew = "NEW";
constexpr const char* kBodyFlux = "BF";

// Row widths of the value queries.
constexpr int kCloadWidth = 3;
constexpr int kBoundaryWidth = 6;
constexpr int kFilmWidth = 2;
constexpr int kMaxDof = 6;

bool HasBodyItems(int kind) {
    return kind == LOAD_DLOAD || kind == LOAD_DFLUX;
}

bool IsBodyItem(int kind, const abrLoadItem& item) {
    return HasBodyItems(kind) && BodyLoadType(item.Label()) != 0;
}

// Whether every item of the block is a body load: each is then one row of the value queries. In
// a block that loads faces too, a body item gives no row (the face queries read the face lines
// only, the body converter its own lines).
bool IsBodyBlock(int kind, const abrLoadBC& block) {
    // std::all_of answers true for an empty range, so the test for items is what keeps a block
    // without items from counting as a body block.
    return HasBodyItems(kind) && !block.Items().empty() &&
           std::all_of(block.Items().begin(), block.Items().end(),
                       [kind](const abrLoadItem& item) { return IsBodyItem(kind, item); });
}

// The slot of a *CLOAD dof in its row of three: forces and moments share them; -1 for a dof
// with no slot.
int CloadSlot(int dof) {
    // DOF 2 and DOF 5 both give slot 1 (2 - 1 and 5 - 4), so a slot does not tell a force from a
    // moment; GetCloadValuesOfKind looks at the DOF again for that. DOF 11 gives -1, and the
    // callers then write nothing.
    return dof >= 1 && dof <= 3 ? dof - 1 : dof >= 4 && dof <= kMaxDof ? dof - 4 : -1;
}

// The columns a *BOUNDARY item writes, bit d - 1 for dof d.
unsigned BoundaryColumns(const abrLoadItem& item) {
    if (!item.Label().empty()) {
        return BoundaryShortFormDofs(item.Label());
    }
    // A line that reaches above DOF 6 writes the first column alone, whatever its first DOF is.
    // Leaving here also keeps the loop below within the six columns of a row.
    if (item.FirstDof() > kMaxDof || item.LastDof() > kMaxDof) {
        return 1u;
    }
    unsigned columns = 0;
    // Starting at 1 at the lowest keeps the shift count from going negative when the first DOF is
    // 0. DOFs 2 to 4 set bits 1 to 3, which is 2 + 4 + 8 = 14; a range whose last DOF is below its
    // first sets no bit.
    for (int dof = std::max(item.FirstDof(), 1); dof <= item.LastDof(); ++dof) {
        columns |= 1u << (dof - 1);
    }
    return columns;
}

std::string Text(const abrParameterValue& value) {
    return std::string(value.text, value.TextLength());
}

// The fields of a data line beside its target (a set name or an id).
void WriteLabel(abrLoadItem& item, const std::string& label, double magnitude) {
    item.SetLabel(label);
    item.SetMagnitude(magnitude);
}

void WriteDof(abrLoadItem& item, int dof, double magnitude) {
    item.SetDof(dof);
    item.SetMagnitude(magnitude);
}

void WriteDofRange(abrLoadItem& item, int first, int last, double magnitude) {
    item.SetFirstDof(first);
    item.SetLastDof(last);
    item.SetMagnitude(magnitude);
}

void WriteGradients(abrLoadItem& item, double temperature, double gradient1, double gradient2) {
    item.SetTemperature(temperature);
    item.SetFirstGradient(gradient1);
    item.SetSecondGradient(gradient2);
}

// The sink temperature shares the item's temperature field with *TEMPERATURE lines. GetFilmValues
// reads it back from there, so the two have to change together.
void WriteSink(abrLoadItem& item, double sink, double coefficient, const std::string& label) {
    item.SetLabel(label);
    item.SetTemperature(sink);
    item.SetCoefficient(coefficient);
}

}  // namespace

abrHistory::abrHistory(ImportListing& listing, const abrNodePart& nodes,
                       const abrElementList& elements, const abrSurfaceList& surfaces)
    : listing_(&listing), nodes_(&nodes), elements_(&elements), surfaces_(&surfaces) {}

// A negative designated_ stands for the step still being read; otherwise it is the 0-based place
// of a stored step. The reference points into steps_ in that case and must not be kept over
// EndStep, whose push_back can move the vector's elements.
abrStep& abrHistory::Designated() {
    return designated_ < 0 ? workStep_ : steps_[static_cast<std::size_t>(designated_)];
}

const abrStep& abrHistory::Designated() const {
    return designated_ < 0 ? workStep_ : steps_[static_cast<std::size_t>(designated_)];
}

// A successful call has a side effect the query names do not show: step s stays designated, so a
// later AddLoadBC or SetStepLine changes that stored step, not the one being read, until EndStep
// sets designated_ back to -1. An s outside 1 to StepCount() gives null and leaves the designated
// step as it was. Step 1 is stored at place 0.
const abrStep* abrHistory::Select(int s) {
    if (s < 1 || s > StepCount()) {
        return nullptr;
    }
    designated_ = s - 1;
    return &steps_[static_cast<std::size_t>(designated_)];
}

// ---- Amplitudes -------------------------------------------------------------------------

void abrHistory::AddAmplitudeParameter(int id, const abrParameterValue& value) {
    workAmplitude_.Parameters().Add(id, value);
}

void abrHistory::AddAmplitudeValues(const double values[], int count) {
    if (values != nullptr) {
        workAmplitude_.AddValues(values, count, 1);
    }
}

// The name and the position have to be read before the move empties the work object and push_back
// raises the size. emplace leaves an existing key alone, so a second amplitude of the same name is
// stored too, but a lookup by name goes on finding the first.
void abrHistory::AddAmplitude() {
    amplitudeIndex_.emplace(ParameterText(workAmplitude_.Parameters(), PARAM_NAME),
                            static_cast<int>(amplitudes_.size()));
    amplitudes_.push_back(std::move(workAmplitude_));
    workAmplitude_.Reset();
}

// Discards what was gathered since the last amplitude, so that its parameters and values do not
// run into the next block.
void abrHistory::DropAmplitude() {
    workAmplitude_.Reset();
}

// ---- Load and boundary-condition blocks -------------------------------------------------

void abrHistory::AddLoadBCParameter(int id, const abrParameterValue& value) {
    workLoad_.Parameters().Add(id, value);
}

void abrHistory::AddLoadBCValues(const double* values, int count) {
    workLoad_.AddValues(values, count, 1);
}

void abrHistory::SetLoadBCLine(int line) {
    workLoad_.SetLine(line);
}

void abrHistory::SetLoadBCKind(int kind) {
    workLoad_.SetKind(kind);
}

void abrHistory::SetLoadBCInHistory(int flag) {
    workLoad_.SetInStep(flag);
}

void abrHistory::SetStepLoadOption(int kind, int value) {
    Designated().SetLoadOption(kind, value);
}

// The block goes to the designated step, which is the one being read unless a query has selected a
// stored one. Its step now holds a block the index does not know, hence the stale mark; the work
// block is reset because a moved-from object may hold anything.
void abrHistory::AddLoadBC() {
    Designated().AddLoadBC(std::move(workLoad_));
    loadIndexCurrent_ = false;
    StartNextLoadBC();
}

void abrHistory::ResetLoadBC() {
    StartNextLoadBC();
}

// Each new block starts out as one given inside a step. A block of the model data therefore needs
// its SetLoadBCInHistory call after this reset and before AddLoadBC, block by block.
void abrHistory::StartNextLoadBC() {
    workLoad_.Reset();
    workLoad_.SetInStep(abrLoadBC::kInStep);
}

// Names the item in progress and hands it back for the remaining fields of the line. Nothing is
// stored in the block's list yet: the SetItem methods all fill this one item, and AddLoadItem
// closes it.
abrLoadItem& abrHistory::ItemOnSet(const std::string& name) {
    Item().SetName(name);
    return Item();
}

abrLoadItem& abrHistory::ItemOnEntity(int id) {
    Item().SetId(id);
    return Item();
}

void abrHistory::SetItemLabelOnSet(const std::string& name, const std::string& label,
                                   double magnitude) {
    WriteLabel(ItemOnSet(name), label, magnitude);
}

void abrHistory::SetItemLabelOnEntity(int id, const std::string& label, double magnitude) {
    WriteLabel(ItemOnEntity(id), label, magnitude);
}

void abrHistory::SetItemDofOnSet(const std::string& name, int dof, double magnitude) {
    WriteDof(ItemOnSet(name), dof, magnitude);
}

void abrHistory::SetItemDofOnNode(int id, int dof, double magnitude) {
    WriteDof(ItemOnEntity(id), dof, magnitude);
}

void abrHistory::SetItemDofRangeOnSet(const std::string& name, int first, int last,
                                      double magnitude) {
    WriteDofRange(ItemOnSet(name), first, last, magnitude);
}

void abrHistory::SetItemDofRangeOnNode(int id, int first, int last, double magnitude) {
    WriteDofRange(ItemOnEntity(id), first, last, magnitude);
}

void abrHistory::SetItemTemperatureOnSet(const std::string& name, double temperature) {
    ItemOnSet(name).SetTemperature(temperature);
}

void abrHistory::SetItemTemperatureOnNode(int id, double temperature) {
    ItemOnEntity(id).SetTemperature(temperature);
}

void abrHistory::SetItemGradientsOnSet(const std::string& name, double temperature,
                                       double gradient1, double gradient2) {
    WriteGradients(ItemOnSet(name), temperature, gradient1, gradient2);
}

void abrHistory::SetItemGradientsOnNode(int id, double temperature, double gradient1,
                                        double gradient2) {
    WriteGradients(ItemOnEntity(id), temperature, gradient1, gradient2);
}

void abrHistory::SetItemSinkOnSet(const std::string& name, double sink, double coefficient,
                                  const std::string& label) {
    WriteSink(ItemOnSet(name), sink, coefficient, label);
}

void abrHistory::SetItemSinkOnEntity(int id, double sink, double coefficient,
                                     const std::string& label) {
    WriteSink(ItemOnEntity(id), sink, coefficient, label);
}

void abrHistory::SetItemPipePressure(double diameter, const std::string& endCondition) {
    Item().SetPipeDiameter(diameter);
    Item().SetEndCondition(endCondition);
}

void abrHistory::SetItemHydrostaticHeights(double zeroPressureHeight, double referenceHeight) {
    Item().SetZeroPressureHeight(zeroPressureHeight);
    Item().SetReferenceHeight(referenceHeight);
}

void abrHistory::SetItemDirection(const double direction[3]) {
    Item().SetDirection(direction);
}

// The first point goes into the field that SetItemDirection uses for a direction, so an item holds
// either a direction or an axis of two points. GetDloadBodyData relies on this when it copies both
// fields out.
void abrHistory::SetItemAxis(const double first[3], const double second[3]) {
    Item().SetDirection(first);
    Item().SetSecondPoint(second);
}

// The line number has to be set before AddCurrentItem, as it belongs to the item that call stores.
// All SetItem calls for a data line come before this one.
void abrHistory::AddLoadItem(int line) {
    Item().SetLine(line);
    workLoad_.AddCurrentItem();
}

// ---- Steps ------------------------------------------------------------------------------

void abrHistory::AddStepParameter(int id, const abrParameterValue& value) {
    Designated().Parameters().Add(id, value);
}

// Set answers 1 when it has replaced a value that was there; any other answer means the step has
// no such parameter yet, and it is added. AddStepParameter, by contrast, adds without looking for
// an earlier value.
void abrHistory::SetStepParameter(int id, const abrParameterValue& value) {
    abrParameterList& parameters = Designated().Parameters();
    if (parameters.Set(id, value) != 1) {
        parameters.Add(id, value);
    }
}

void abrHistory::AddStepOutputRequest(abrOutputRequest request) {
    Designated().AddOutputRequest(std::move(request));
}

// The kinds are bits of one integer parameter, joined by a bitwise or: with 1 stored, adding 4
// stores 5, and adding 4 again leaves 5. The starting 0 counts when the step has no such
// parameter, in which case the Set below finds nothing to replace and the value is added.
void abrHistory::AddStepOutputKind(int kind) {
    abrParameterList& parameters = Designated().Parameters();
    abrParameterValue kinds = abrParameterValue::OfInt(0);
    parameters.Get(PARAM_OUTPUT_KIND, kinds);
    const abrParameterValue added = abrParameterValue::OfInt(kinds.intValue | kind);
    if (parameters.Set(PARAM_OUTPUT_KIND, added) != 1) {
        parameters.Add(PARAM_OUTPUT_KIND, added);
    }
}

// The UNKNOWN entry is the one that gets added; any other name is only written over an entry
// already there, and the result of Set is not looked at. The UNKNOWN call therefore has to come
// first in a step for a later procedure name to have an entry to replace.
void abrHistory::SetStepProcedure(const std::string& name) {
    const abrParameterValue value = abrParameterValue::OfText(name.c_str());
    if (name == kUnknownProcedure) {
        Designated().Parameters().Add(PARAM_PROCEDURE, value);
    } else {
        Designated().Parameters().Set(PARAM_PROCEDURE, value);
    }
}

void abrHistory::SetStepLine(int line) {
    Designated().SetLine(line);
}

int abrHistory::StepLine(int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->Line() : 0;
}

void abrHistory::SetStepProcedureLine(int line) {
    Designated().SetProcedureLine(line);
}

int abrHistory::StepProcedureLine(int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->ProcedureLine() : 0;
}

// All four values are added under the ids of kTimeIds, so the array must hold four numbers even
// when the deck line gives fewer. A null pointer adds nothing.
void abrHistory::SetStepTimeData(const double values[4]) {
    if (values == nullptr) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        Designated().Parameters().Add(kTimeIds[i], abrParameterValue::OfDouble(values[i]));
    }
}

void abrHistory::MarkModelChange() {
    Designated().MarkModelChange();
}

void abrHistory::AddModelChangeType(int type) {
    Designated().AddModelChangeType(type);
}

void abrHistory::AddModelChangeText(std::string text) {
    Designated().AddModelChangeText(std::move(text));
}

void abrHistory::AddModelChangeRemoveBit(bool remove) {
    Designated().AddModelChangeRemoveBit(remove);
}

void abrHistory::AddModelChangeContactPair(std::string first, std::string second) {
    Designated().AddModelChangeContactPair(std::move(first), std::move(second));
}

void abrHistory::StageModelChangeIds(int count, const int ids[], int line) {
    if (count > 0 && ids != nullptr) {
        stagedIds_.insert(stagedIds_.end(), ids, ids + count);
        stagedIdLines_.insert(stagedIdLines_.end(), static_cast<std::size_t>(count), line);
    }
}

// Hands over the ids of all data lines staged since the last flush as one group, and does so even
// when none are staged. Without the two clears the next group would repeat these ids.
void abrHistory::FlushModelChangeIds() {
    Designated().AddModelChangeIds(stagedIds_, stagedIdLines_);
    stagedIds_.clear();
    stagedIdLines_.clear();
}

// Designating -1 sends the writes that follow to the fresh work step, also when a query had
// selected a stored step in between. The index is stale because the new step brings its own
// blocks, and pointers into steps_ may end here, as push_back can move the elements.
void abrHistory::EndStep() {
    steps_.push_back(std::move(workStep_));
    workStep_.Clear();
    designated_ = -1;
    loadIndexCurrent_ = false;
}

// ---- Equations --------------------------------------------------------------------------

void abrHistory::AddEquationTerm(int node, int dof, double coefficient) {
    workEquation_.AddTerm(node, dof, coefficient);
}

// The set is resolved now, against the node sets known at this point, and gives one term per
// member, each with the whole coefficient: a set of three nodes at 0.5 adds three terms of 0.5. A
// set that is not found leaves a fault in place of its terms, so the equation can be named later
// instead of tying fewer nodes.
void abrHistory::AddEquationSetTerms(const char* setName, int dof, double coefficient) {
    const abrNodeSet* set = setName != nullptr ? nodes_->NodeSetByName(setName) : nullptr;
    if (set == nullptr) {
        workEquation_.SetFault("a term names node set " +
                               std::string(setName != nullptr ? setName : "") +
                               ", which the deck does not define");
        return;
    }
    for (int node : set->Ids()) {
        workEquation_.AddTerm(node, dof, coefficient);
    }
}

// The first line number given stays, so a caller may pass the line of every data line and the
// equation still keeps the one that starts it. AddEquation clears it to 0 for the next.
void abrHistory::SetEquationLine(int line) {
    if (workEquation_.Line() == 0) {
        workEquation_.SetLine(line);
    }
}

// An equation without terms but with a fault is not empty and is stored, which keeps it available
// for a message. The Clear is needed on both paths: after the move the work object's state is not
// defined, and an empty equation may still hold a line number.
void abrHistory::AddEquation() {
    if (!workEquation_.IsEmpty()) {
        equations_.push_back(std::move(workEquation_));
    }
    workEquation_.Clear();
}

// Appends to the three vectors without clearing them, so a caller that reuses them has to empty
// them first. The same position in each belongs to one term. An n outside 1 to EquationCount()
// gives -1 and leaves them untouched.
int abrHistory::GetEquationTerms(int n, std::vector<int>& nodes, std::vector<int>& dofs,
                                 std::vector<double>& coefficients) const {
    if (n < 1 || n > EquationCount()) {
        return -1;
    }
    for (const abrEquationTerm& term : equations_[static_cast<std::size_t>(n - 1)].Terms()) {
        nodes.push_back(term.node);
        dofs.push_back(term.dof);
        coefficients.push_back(term.coefficient);
    }
    return 0;
}

// ---- Pre-tension ------------------------------------------------------------------------

void abrHistory::AddPretensionNode(int node, bool onSurface) {
    // The two vectors run in parallel, and the index maps the node to its place in both. The place
    // is taken after the push_back, hence size() - 1: the first node gets position 0.
    pretensionNodes_.push_back(node);
    pretensionNodeOnSurface_.push_back(onSurface);
    pretensionNodeIndex_.Insert(
        node, IdLocation{0, static_cast<std::int32_t>(pretensionNodes_.size() - 1)});
}

bool abrHistory::IsPretensionNode(int node) const {
    return pretensionNodeIndex_.Find(node) != nullptr;
}

// A node is found through the index, and its position then picks the flag from the parallel
// vector. The answer is false both for a node that is no pre-tension node and for one registered
// with onSurface true.
bool abrHistory::TakesPretensionBoundary(int node) const {
    const IdLocation* found = pretensionNodeIndex_.Find(node);
    return found != nullptr && !pretensionNodeOnSurface_[static_cast<std::size_t>(found->position)];
}

void abrHistory::AddPretensionLoad(int node, double value, int sourceKind, int line, int step,
                                   bool shared) {
    pretensionLoads_.push_back(abrPretensionLoad{node, value, sourceKind, line, step, shared});
    pretensionLoadIndex_.Insert(
        node, IdLocation{0, static_cast<std::int32_t>(pretensionLoads_.size() - 1)});
}

// Returns a copy, so the result outlives later changes of the list. A node without a load gives a
// default record, which a caller has to tell apart from a real one by its fields.
abrPretensionLoad abrHistory::FindPretensionLoad(int node) const {
    const IdLocation* first = pretensionLoadIndex_.Find(node);
    return first != nullptr ? pretensionLoads_[static_cast<std::size_t>(first->position)]
                            : abrPretensionLoad();
}

// ---- Step queries -----------------------------------------------------------------------

bool abrHistory::SelectStep(int s) {
    // A false answer has two meanings: there is no step s, or the step is selected but holds no
    // model change. A caller cannot use it as a check that the selection worked.
    const abrStep* step = Select(s);
    return step != nullptr && step->HasModelChange();
}

// -1 means there is no step s; otherwise the answer is that of the parameter list, where the
// callers here take 1 as found. Like the other queries by step number, it leaves step s
// designated.
int abrHistory::GetStepParameter(int id, abrParameterValue& out, int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->Parameters().Get(id, out, 1) : -1;
}

// The result of the lookup is not passed on: a missing step or parameter gives the integer of a
// default value. StepIncrements is the pattern to follow where absent has to differ from a stored
// value.
int abrHistory::StepIntParameter(int s, int id) {
    abrParameterValue value;
    GetStepParameter(id, value, s);
    return value.intValue;
}

// -1 stands for a step or an INC parameter that is not there.
int abrHistory::StepIncrements(int s) {
    abrParameterValue value;
    return GetStepParameter(PARAM_INC, value, s) == 1 ? value.intValue : -1;
}

bool abrHistory::StepNlgeom(int s) {
    abrParameterValue value;
    return GetStepParameter(PARAM_NLGEOM, value, s) == 1 && Text(value) == "YES";
}

bool abrHistory::StepIsPerturbation(int s) {
    abrParameterValue value;
    return GetStepParameter(PARAM_PERTURBATION, value, s) == 1 && value.intValue == 1;
}

// Answers 1 when the lookup gives a negative result, as it does for a missing step, and then
// leaves out alone. An empty procedure text is answered as UNKNOWN with result 0, so 0 does not
// mean that a procedure was named.
int abrHistory::StepProcedure(int s, std::string& out) {
    abrParameterValue value;
    if (GetStepParameter(PARAM_PROCEDURE, value, s) < 0) {
        return 1;
    }
    out = value.text[0] != '\0' ? Text(value) : kUnknownProcedure;
    return 0;
}

// An existing step gives four entries in the order of kTimeIds; a time that was not stored gives
// the number of a default value, so the positions never shift. An empty vector means there is no
// step s.
std::vector<double> abrHistory::StepTimeValues(int s) {
    const abrStep* step = Select(s);
    if (step == nullptr) {
        return {};
    }
    std::vector<double> times;
    for (int id : kTimeIds) {
        abrParameterValue value;
        step->Parameters().Get(id, value);
        times.push_back(value.doubleValue);
    }
    return times;
}

// ---- Model-change queries ---------------------------------------------------------------

int abrHistory::LastModelChangeType() const {
    // Takes no step number: it reads whichever step is designated at the moment, the one being
    // read or the one the last query selected.
    return Designated().LastModelChangeType();
}

std::vector<int> abrHistory::GetModelChangeTypes(int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->ModelChangeTypes() : std::vector<int>();
}

std::vector<int> abrHistory::GetModelChangeIds(int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->ModelChangeIds() : std::vector<int>();
}

std::vector<int> abrHistory::GetModelChangeIdCounts(int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->ModelChangeIdCounts() : std::vector<int>();
}

std::vector<int> abrHistory::GetModelChangeIdLines(int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->ModelChangeIdLines() : std::vector<int>();
}

std::vector<bool> abrHistory::GetModelChangeRemoveFlags(int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->ModelChangeRemoveBits() : std::vector<bool>();
}

std::vector<std::string> abrHistory::GetModelChangeTexts(int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->ModelChangeTexts() : std::vector<std::string>();
}

std::vector<std::string> abrHistory::GetModelChangeContactPairs(int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->ModelChangeContactPairs() : std::vector<std::string>();
}

std::vector<int> abrHistory::GetModelChangeContactPairEntries(int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->ModelChangeContactPairEntries() : std::vector<int>();
}

// The ids have to be sorted by the caller, as the parameter's name demands. The result is the
// place of the matching entry in the step's model change, or -1 when there is no match, no model
// change or no step; step s stays designated, which ReactivationWithStrain builds on.
int abrHistory::FindElementChange(int s, bool remove, const std::vector<int>& sortedIds) {
    const abrStep* step = Select(s);
    return step != nullptr && step->HasModelChange() ? step->FindElementChange(remove, sortedIds)
                                                     : -1;
}

// ids is taken by value so that the sort works on a copy and the caller's order stays as it was.
bool abrHistory::HasModelChangeAdd(int s, std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return FindElementChange(s, false, ids) >= 0;
}

bool abrHistory::HasModelChangeRemove(int s, std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return FindElementChange(s, true, ids) >= 0;
}

// Looks for the first step after the one at the 0-based index that adds exactly this group of
// elements back, and answers from that step alone; steps after it are not looked at. 0 covers both
// a return without strain and no return at all.
int abrHistory::ReactivationWithStrain(int index, std::vector<int> ids) {
    if (index >= StepCount()) {
        return 0;
    }
    std::sort(ids.begin(), ids.end());
    // The loop counts steps from 1 while index counts from 0, so the step after index is index +
    // 2: for index 0 (step 1) it starts at step 2. An index of -1 or below starts at step 1.
    for (int s = std::max(index, -1) + 2; s <= StepCount(); ++s) {
        const int entry = FindElementChange(s, false, ids);
        if (entry >= 0) {
            // FindElementChange has just selected step s, so Designated() is the step the entry
            // belongs to. A query of another step between the two calls would read the text from
            // the wrong one.
            return Designated().ModelChangeTextAt(entry) == kWithStrain ? 1 : 0;
        }
    }
    return 0;
}

// ---- Load and boundary-condition queries ------------------------------------------------

const LoadBCIndex& abrHistory::LoadIndex() {
    // The index is rebuilt on the first query after a change, not at each added block. Code that
    // changes a step's blocks has to set loadIndexCurrent_ to false, or the block numbers below
    // would refer to places that have moved.
    if (!loadIndexCurrent_) {
        loadIndex_.Build(steps_);
        loadIndexCurrent_ = true;
    }
    return loadIndex_;
}

// Removes the picked blocks from all stored steps; the step still being read is not looked at.
// Every later block of the same kind moves down in number, so a caller that holds numbers has to
// ask for them again.
int abrHistory::RemoveLoadBCs(const std::function<bool(const abrLoadBC&)>& picked) {
    int removed = 0;
    for (abrStep& step : steps_) {
        std::vector<abrLoadBC>& loads = step.MutableLoads();
        const std::size_t before = loads.size();
        loads.erase(std::remove_if(loads.begin(), loads.end(), picked), loads.end());
        removed += static_cast<int>(before - loads.size());
    }
    if (removed > 0) {
        loadIndexCurrent_ = false;
    }
    return removed;
}

// n counts the blocks of one kind over all steps, from 1. A hit designates the block's step, and
// the index holds that step from 0, hence the + 1 for Select. A miss designates the last step and
// gives null. The pointer leads into the stored step and ends with the next change of its blocks.
const abrLoadBC* abrHistory::LocateLoadBC(int kind, int n) {
    const std::vector<LoadBCIndex::BlockRef>& blocks = LoadIndex().OfKind(kind);
    if (n < 1 || n > static_cast<int>(blocks.size())) {
        Select(StepCount());
        return nullptr;
    }
    const LoadBCIndex::BlockRef& block = blocks[static_cast<std::size_t>(n - 1)];
    return Select(block.step + 1)->LoadBCAt(block.index);
}

int abrHistory::CountLoadBCs(int kind) {
    Select(StepCount());
    return static_cast<int>(LoadIndex().OfKind(kind).size());
}

// LocateLoadBC is called for its range check: once it has found a block, n - 1 is a valid place in
// the list of the kind.
int abrHistory::LoadBCPosition(int kind, int n) {
    if (LocateLoadBC(kind, n) == nullptr) {
        return -1;
    }
    return LoadIndex().Position(LoadIndex().OfKind(kind)[static_cast<std::size_t>(n - 1)]);
}

std::int64_t abrHistory::ItemTargets(int kind, const abrLoadItem& item,
                                     LoadTargets::Warnings warnings) const {
    if (HasBodyItems(kind) && BodyLoadType(item.Label()) != 0) {
        return 1;
    }
    return Targets().Count(kind, item, warnings);
}

// Has to agree with the rows ForEachRow hands out, since WriteRows sizes its work by it. In a
// block of body loads alone each line is one row; in a mixed block they count 0: one GRAV line
// beside a P1 line on a set of ten elements gives ten rows, not eleven.
std::int64_t abrHistory::CountTargetsOf(int kind, const abrLoadBC& block,
                                        LoadTargets::Warnings warnings) const {
    if (IsBodyBlock(kind, block)) {
        return block.ItemCount();
    }
    std::int64_t count = 0;
    for (const abrLoadItem& item : block.Items()) {
        count += IsBodyItem(kind, item) ? 0 : ItemTargets(kind, item, warnings);
    }
    return count;
}

// Works on the block still being read and counts from item first on. A body load counts 1 here
// even beside face loads, unlike in CountTargetsOf. A negative first counts as 0.
std::int64_t abrHistory::ItemTargetsFrom(int kind, int first) const {
    std::int64_t count = 0;
    for (int i = std::max(first, 0); i < workLoad_.ItemCount(); ++i) {
        count += ItemTargets(kind, workLoad_.ItemAt(i), LoadTargets::Warnings::kSilent);
    }
    return count;
}

// Takes back the items added from place first on: with five items and first 3 the last two go. The
// lower bound of 0 is what ends the loop for a negative first, as the item count can never fall to
// it.
void abrHistory::DropLoadItemsFrom(int first) {
    while (workLoad_.ItemCount() > std::max(first, 0)) {
        workLoad_.DropLastItem();
    }
}

namespace {

// A block's target count as the int the queries answer.
int TargetRows(std::int64_t count) {
    // The sum is kept in 64 bits because sets named by many lines can add up to more than an int
    // holds; the check stops before the cast could turn such a count into a wrong one.
    Pelmor::CheckInvariant(count <= std::numeric_limits<int>::max(),
                           "a load block's target count within an int");
    return static_cast<int>(count);
}

}  // namespace

// Counts silently, as the value queries call it again and again for the same block. CountTargets
// is the one that writes the warnings, so a problem with a set is not reported by each query.
int abrHistory::RowsOf(int kind, const abrLoadBC& block) const {
    return TargetRows(CountTargetsOf(kind, block, LoadTargets::Warnings::kSilent));
}

int abrHistory::CountTargets(int kind, int n) {
    const abrLoadBC* block = LocateLoadBC(kind, n);
    return block != nullptr
               ? TargetRows(CountTargetsOf(kind, *block, LoadTargets::Warnings::kWrite))
               : 0;
}

template <class F, class Body>
void abrHistory::ForEachRow(int kind, const abrLoadBC& block, int rows, F&& f, Body&& body) const {
    // Rows are numbered over all items in deck order. A row advances for each target, also for a
    // placeholder and beyond rows, so row k means the same target in every query: with three
    // targets of which the second is a placeholder, f sees rows 0 and 2. Body items go to body, by
    // item index, when the block holds nothing else, and are passed over in a mixed block.
    const LoadTargets targets = Targets();
    const bool bodyBlock = IsBodyBlock(kind, block);
    int row = 0;
    for (int i = 0; i < block.ItemCount(); ++i) {
        const abrLoadItem& item = block.ItemAt(i);
        if (IsBodyItem(kind, item)) {
            if (bodyBlock) {
                body(i, item);
            }
            continue;
        }
        targets.ForEach(kind, item, [&](const LoadTarget& target) {
            if (row < rows && !target.placeholder) {
                f(item, row);
            }
            ++row;
        });
    }
}

void abrHistory::GetTargetNodes(int kind, int n, int capacity, int ids[]) {
    const abrLoadBC* block = LocateLoadBC(kind, n);
    if (block == nullptr || ids == nullptr) {
        return;
    }
    // written counts on over placeholders and past the capacity, so ids[k] keeps the place of
    // target k and an array that is too short is not overrun. The entry of a placeholder is not
    // written: it keeps what the caller put there.
    const LoadTargets targets = Targets();
    const bool bodyBlock = IsBodyBlock(kind, *block);
    int written = 0;
    for (const abrLoadItem& item : block->Items()) {
        if (!bodyBlock && IsBodyItem(kind, item)) {
            continue;
        }
        targets.ForEach(kind, item, [&](const LoadTarget& target) {
            if (written < capacity && !target.placeholder) {
                ids[written] = target.id;
            }
            ++written;
        });
    }
}

template <class Write>
void abrHistory::WriteRows(int kind, int n, double values[], Write&& write) {
    // Common frame of the value queries: finds the block, sizes it and calls write once per row.
    // The array must have room for all rows times the query's width, and should be filled
    // beforehand, since rows of placeholders and columns no line gives are left alone. In a block
    // of body loads alone, write is not called and each magnitude goes to values[index].
    const abrLoadBC* block = LocateLoadBC(kind, n);
    if (block == nullptr || values == nullptr) {
        return;
    }
    const int rows = RowsOf(kind, *block);
    ForEachRow(kind, *block, rows, write, [&](int index, const abrLoadItem& item) {
        if (index < rows) {
            values[index] = item.Magnitude();
        }
    });
}

// A row has three columns, so DOF 5 in row 2 goes to values[2 * 3 + 1], which is values[7]. An
// item is marked taken only where its value was written, so a DOF without a slot stays unmarked.
void abrHistory::GetCloadValues(int n, double values[]) {
    WriteRows(LOAD_CLOAD, n, values, [&](const abrLoadItem& item, int row) {
        const int slot = CloadSlot(item.Dof());
        if (slot >= 0) {
            values[row * kCloadWidth + slot] = item.Magnitude();
            item.MarkTaken();
        }
    });
}

// Reads forces (DOF 1 to 3) or moments (4 to 6) alone, which share the same three columns. given
// marks the rows that got a value, so that a force of 0 in the deck differs from a row that
// belongs to the other sort; it needs one entry per row, and rows without a value are not reset.
void abrHistory::GetCloadValuesOfKind(int n, bool moments, double values[], unsigned char given[]) {
    WriteRows(LOAD_CLOAD, n, values, [&](const abrLoadItem& item, int row) {
        const int slot = CloadSlot(item.Dof());
        if (slot >= 0 && (item.Dof() >= 4) == moments) {
            values[row * kCloadWidth + slot] = item.Magnitude();
            given[row] = 1;
            item.MarkTaken();
        }
    });
}

void abrHistory::GetCfluxValues(int n, double values[]) {
    WriteRows(LOAD_CFLUX, n, values, [&](const abrLoadItem& item, int row) {
        values[row] = item.Magnitude();
        item.MarkTaken();
    });
}

void abrHistory::GetTemperatureValues(int n, double values[]) {
    WriteRows(LOAD_TEMPERATURE, n, values, [&](const abrLoadItem& item, int row) {
        values[row] = item.Temperature();
        item.MarkTaken();
    });
}

// The temperature goes to the first of the row's six columns, so row 2 is read at values[12]; the
// layout is the same as for the displacements.
void abrHistory::GetBoundaryTemperatureValues(int n, double values[]) {
    WriteRows(LOAD_BOUNDARY, n, values, [&](const abrLoadItem& item, int row) {
        // A line on another DOF holds no temperature (the import names it).
        if (BoundaryDofsNotHeld(item, true).empty()) {
            values[row * kBoundaryWidth] = item.Magnitude();
            item.MarkTaken();
        }
    });
}

// One line fills each column of its range with the same magnitude: row 1 with DOFs 2 to 3 writes
// values[7] and values[8]. It makes no check of the analysis type, so a line on DOF 11 lands in
// the first column as if it were DOF 1; GetBoundaryDisplacementValues passes such a line over.
void abrHistory::GetBoundaryValues(int n, double values[]) {
    WriteRows(LOAD_BOUNDARY, n, values, [&](const abrLoadItem& item, int row) {
        const unsigned columns = BoundaryColumns(item);
        for (int column = 0; column < kBoundaryWidth; ++column) {
            if ((columns & (1u << column)) != 0) {
                values[row * kBoundaryWidth + column] = item.Magnitude();
                item.MarkTaken();
            }
        }
    });
}

// A line is taken whole or not at all: a range of DOFs 5 to 11 writes neither DOF 5 nor 6 and
// stays unmarked, as BoundaryDofsNotHeld names the line as one.
void abrHistory::GetBoundaryDisplacementValues(int n, double values[]) {
    WriteRows(LOAD_BOUNDARY, n, values, [&](const abrLoadItem& item, int row) {
        if (!BoundaryDofsNotHeld(item, false).empty()) {
            return;
        }
        const unsigned columns = BoundaryColumns(item);
        for (int column = 0; column < kBoundaryWidth; ++column) {
            if ((columns & (1u << column)) != 0) {
                values[row * kBoundaryWidth + column] = item.Magnitude();
                item.MarkTaken();
            }
        }
    });
}

// Other kinds are turned away because their items do not use both fields. Each row is a pair, sink
// temperature first: row 3 is at pairs[6] and its coefficient at pairs[7].
void abrHistory::GetFilmValues(int kind, int n, double pairs[]) {
    if (kind != LOAD_SFILM && kind != LOAD_CFILM && kind != LOAD_RADIATE) {
        return;
    }
    WriteRows(kind, n, pairs, [&](const abrLoadItem& item, int row) {
        pairs[row * kFilmWidth] = item.Temperature();
        pairs[row * kFilmWidth + 1] = item.Coefficient();
        item.MarkTaken();
    });
}

void abrHistory::GetElementLoadValues(int kind, int n, double values[]) {
    WriteRows(kind, n, values, [&](const abrLoadItem& item, int row) {
        values[row] = item.Magnitude();
        item.MarkTaken();
    });
}

void abrHistory::GetDloadValues(int n, double values[]) {
    GetElementLoadValues(LOAD_DLOAD, n, values);
}

void abrHistory::GetDfluxValues(int n, double values[]) {
    GetElementLoadValues(LOAD_DFLUX, n, values);
}

// Tells for each row of GetDfluxValues whether its line has the label BF, so a block that mixes
// labels can be split row by row. DfluxIsBodyFlux looks at the block's first line alone. Rows that
// are not visited keep the caller's value.
void abrHistory::GetDfluxBodyRows(int n, unsigned char bodyRows[]) {
    const abrLoadBC* block = LocateLoadBC(LOAD_DFLUX, n);
    if (block == nullptr || bodyRows == nullptr) {
        return;
    }
    ForEachRow(
        LOAD_DFLUX, *block, RowsOf(LOAD_DFLUX, *block),
        [&](const abrLoadItem& item, int row) {
            bodyRows[row] = item.Label() == kBodyFlux ? 1 : 0;
        },
        [](int, const abrLoadItem&) {});
}

// The pointers lead into the stored block and are aligned with the rows of GetDloadValues. They
// end with the next call that changes the steps' blocks, such as RemoveLoadBCs or
// BuildStepLoadStates. Rows of placeholders are not written, so the array should start out as
// nulls.
void abrHistory::GetDloadRowItems(int n, const abrLoadItem* items[]) {
    const abrLoadBC* block = LocateLoadBC(LOAD_DLOAD, n);
    if (block == nullptr || items == nullptr) {
        return;
    }
    ForEachRow(
        LOAD_DLOAD, *block, RowsOf(LOAD_DLOAD, *block),
        [&](const abrLoadItem& item, int row) { items[row] = &item; },
        [](int, const abrLoadItem&) {});
}

// elements and faces are filled in the same order as the value rows, so entry k of each belongs to
// row k. entry counts on past the capacity and over placeholders to keep that match.
void abrHistory::GetFaces(int kind, int n, int capacity, int elements[], int faces[]) {
    const abrLoadBC* block = LocateLoadBC(kind, n);
    if (block == nullptr || elements == nullptr || faces == nullptr) {
        return;
    }
    const LoadTargets targets = Targets();
    const bool bodyBlock = IsBodyBlock(kind, *block);
    int entry = 0;
    for (const abrLoadItem& item : block->Items()) {
        if (!bodyBlock && IsBodyItem(kind, item)) {
            continue;
        }
        const int labelFace = LabelFace(kind, item.Label());
        targets.ForEach(kind, item, [&](const LoadTarget& target) {
            if (entry < capacity && !target.placeholder) {
                elements[entry] = target.id;
                // A target that comes from a surface brings its own face, which can differ from
                // element to element; for a target on an element or element set the face is the
                // one the line's label names, the same for all its members.
                faces[entry] = target.surfaceFace != LoadTarget::kFaceFromLabel ? target.surfaceFace
                                                                                : labelFace;
            }
            ++entry;
        });
    }
}

void abrHistory::GetDloadFaces(int n, int capacity, int elements[], int faces[]) {
    GetFaces(LOAD_DLOAD, n, capacity, elements, faces);
}

void abrHistory::GetDfluxFaces(int n, int capacity, int elements[], int faces[]) {
    GetFaces(LOAD_DFLUX, n, capacity, elements, faces);
}

void abrHistory::GetSfilmFaces(int n, int capacity, int elements[], int faces[]) {
    GetFaces(LOAD_SFILM, n, capacity, elements, faces);
}

void abrHistory::GetRadiateFaces(int n, int capacity, int elements[], int faces[]) {
    GetFaces(LOAD_RADIATE, n, capacity, elements, faces);
}

// The first line speaks for the whole block, so for a mixed block the answer depends on the order
// of its lines. A missing block counts as a surface load (1), one without lines gives -1.
int abrHistory::DloadBodyType(int n) {
    constexpr int kSurfaceLoad = 1;
    const abrLoadBC* block = LocateLoadBC(LOAD_DLOAD, n);
    if (block == nullptr) {
        return kSurfaceLoad;
    }
    if (block->ItemCount() == 0) {
        return -1;
    }
    const int type = BodyLoadType(block->ItemAt(0).Label());
    return type != 0 ? type : kSurfaceLoad;
}

// Each body line writes over the one before, so a block with several gives the data of the last.
// Gravity fills the first three numbers and leaves out[3] to out[5] as they were; the other types
// fill all six.
void abrHistory::GetDloadBodyData(int n, double out[6]) {
    constexpr int kGravity = 2;
    const abrLoadBC* block = LocateLoadBC(LOAD_DLOAD, n);
    if (block == nullptr || out == nullptr) {
        return;
    }
    for (const abrLoadItem& item : block->Items()) {
        const int type = BodyLoadType(item.Label());
        if (type == 0) {
            continue;
        }
        std::copy(item.Direction().begin(), item.Direction().end(), out);
        if (type != kGravity) {
            std::copy(item.SecondPoint().begin(), item.SecondPoint().end(), out + 3);
        }
    }
}

bool abrHistory::DloadOnSurface(int n) {
    const abrLoadBC* block = LocateLoadBC(LOAD_DLOAD, n);
    return block != nullptr && block->ItemCount() > 0 &&
           block->ItemAt(0).Label() == kSurfaceLoadLabel;
}

// The set's first element stands for all of its members. A missing block answers false, but one
// without lines answers true.
bool abrHistory::DloadOnBeam(int n) {
    const abrLoadBC* block = LocateLoadBC(LOAD_DLOAD, n);
    if (block == nullptr) {
        return false;
    }
    if (block->ItemCount() == 0) {
        return true;
    }
    // The first line that loads faces or beams: a body line before it names no beam.
    const auto faceLine =
        std::find_if(block->Items().begin(), block->Items().end(),
                     [](const abrLoadItem& item) { return !IsBodyItem(LOAD_DLOAD, item); });
    if (faceLine == block->Items().end()) {
        return false;
    }
    const abrLoadItem& first = *faceLine;
    if (first.Label() == kSurfaceLoadLabel) {
        return false;  // a *DSLOAD names a surface of faces, not an element set
    }
    int element = first.Id();
    if (!first.Name().empty()) {
        const abrElementSet* set =
            Targets().ElementSetOrWarn(first.Name(), LoadTargets::Warnings::kSilent);
        // 0 stands for no element: an unknown or empty set ends in false below without asking the
        // element list.
        element = set != nullptr && set->Count() > 0 ? set->Ids().front() : 0;
    }
    return element != 0 && elements_->ElementIsBeam(element);
}

bool abrHistory::BoundaryItemNamesTemperature(const abrLoadItem& item) {
    return item.Label().empty() && (item.FirstDof() > kMaxDof || item.LastDof() > kMaxDof);
}

// Returns an empty text when the analysis holds the whole line, otherwise the words a message can
// name it with. A heat transfer step holds DOF 11 alone; another holds ranges within 1 to 6. A
// range of 5 to 11 is therefore held by neither and gives "DOFs 5 to 11".
std::string abrHistory::BoundaryDofsNotHeld(const abrLoadItem& item, bool heatTransfer) {
    constexpr int kTemperature = 11;
    if (!item.Label().empty()) {
        // A short form (ENCASTRE, XSYMM ...) holds displacements and rotations only.
        if (!heatTransfer) {
            return std::string();
        }
        const unsigned dofs = BoundaryShortFormDofs(item.Label());
        int first = 0;
        int last = 0;
        // Finds the lowest and the highest DOF of the short form. The text gives these two alone,
        // so a form with gaps between its DOFs reads like a full range; ENCASTRE gives "ENCASTRE
        // (DOFs 1 to 6)".
        for (int dof = 1; dof <= kMaxDof; ++dof) {
            if ((dofs & (1u << (dof - 1))) != 0) {
                first = first == 0 ? dof : first;
                last = dof;
            }
        }
        return item.Label() + " (" +
               (first == last ? "DOF " + std::to_string(first)
                              : "DOFs " + std::to_string(first) + " to " + std::to_string(last)) +
               ")";
    }
    const int first = item.FirstDof();
    // A last DOF below the first, such as one left at 0, counts as a line on the first DOF alone:
    // 3 and 0 read as DOF 3.
    const int last = std::max(item.LastDof(), first);
    const bool held = heatTransfer ? first == kTemperature && last == kTemperature
                                   : first >= 1 && last <= kMaxDof;
    if (held) {
        return std::string();
    }
    if (first == kTemperature && last == kTemperature) {
        return "a temperature (DOF 11)";
    }
    return first == last ? "DOF " + std::to_string(first)
                         : "DOFs " + std::to_string(first) + " to " + std::to_string(last);
}

bool abrHistory::DfluxIsBodyFlux(int n) {
    const abrLoadBC* block = LocateLoadBC(LOAD_DFLUX, n);
    return block != nullptr && block->ItemCount() > 0 && block->ItemAt(0).Label() == kBodyFlux;
}

int abrHistory::CloadFirstDof(int n) {
    const abrLoadBC* block = LocateLoadBC(LOAD_CLOAD, n);
    return block != nullptr && block->ItemCount() > 0 ? block->ItemAt(0).Dof() : 0;
}

// UNKNOWN means that the block names no amplitude or does not exist. A name is returned as the
// block gives it, even when no such amplitude was stored; HasAmplitude answers that.
std::string abrHistory::AmplitudeName(int kind, int n) {
    const abrLoadBC* block = LocateLoadBC(kind, n);
    const std::string name =
        block != nullptr ? ParameterText(block->Parameters(), PARAM_AMPLITUDE) : std::string();
    return name.empty() ? kNoAmplitude : name;
}

bool abrHistory::HasAmplitude(int kind, int n) {
    const abrLoadBC* block = LocateLoadBC(kind, n);
    if (block == nullptr) {
        return false;
    }
    const std::string name = ParameterText(block->Parameters(), PARAM_AMPLITUDE);
    return !name.empty() && amplitudeIndex_.count(name) != 0;
}

// Although const, it records the name in usedAmplitudes_, in upper case, when the amplitude
// exists. Code that only wants to look should call FindAmplitude, which leaves no such mark. A
// null or unknown name gives an empty vector and is not recorded.
std::vector<double> abrHistory::AmplitudeValues(const char* name) const {
    const auto found = name != nullptr ? amplitudeIndex_.find(name) : amplitudeIndex_.end();
    if (found != amplitudeIndex_.end()) {
        usedAmplitudes_.insert(UpperCaseCopy(name));
    }
    return found != amplitudeIndex_.end()
               ? amplitudes_[static_cast<std::size_t>(found->second)].Values()
               : std::vector<double>();
}

const abrAmplitudeData* abrHistory::FindAmplitude(const std::string& name) const {
    const auto found = amplitudeIndex_.find(name);
    return found != amplitudeIndex_.end() ? &amplitudes_[static_cast<std::size_t>(found->second)]
                                          : nullptr;
}

void abrHistory::PretensionElement(int n, int* out) {
    const abrLoadBC* block = LocateLoadBC(LOAD_PRETENSION, n);
    if (block != nullptr && out != nullptr) {
        abrParameterValue value;
        block->Parameters().Get(PARAM_ELEMENT, value);
        *out = value.intValue;
    }
}

void abrHistory::PretensionNode(int n, int* out) {
    const abrLoadBC* block = LocateLoadBC(LOAD_PRETENSION, n);
    if (block != nullptr && out != nullptr) {
        abrParameterValue value;
        block->Parameters().Get(PARAM_NODE, value);
        *out = value.intValue;
    }
}

// -1 covers a missing block and one without a SURFACE parameter; out is written on success alone.
int abrHistory::PretensionSurface(int n, std::string& out) {
    const abrLoadBC* block = LocateLoadBC(LOAD_PRETENSION, n);
    const std::string surface =
        block != nullptr ? ParameterText(block->Parameters(), PARAM_SURFACE) : std::string();
    if (surface.empty()) {
        return -1;
    }
    out = surface;
    return 0;
}

std::vector<double> abrHistory::PretensionNormal(int n) {
    const abrLoadBC* block = LocateLoadBC(LOAD_PRETENSION, n);
    return block != nullptr ? block->Values() : std::vector<double>();
}

int abrHistory::PretensionLine(int n) {
    const abrLoadBC* block = LocateLoadBC(LOAD_PRETENSION, n);
    return block != nullptr ? block->Line() : 0;
}

// The index counts steps from 0, hence s - 1. A missing step gives 0, the same answer as a step
// without blocks of the group.
int abrHistory::StepGroupCount(int s, LoadBCIndex::Group group) {
    return Select(s) != nullptr ? static_cast<int>(LoadIndex().InStep(s - 1, group).size()) : 0;
}

int abrHistory::StepGroupPosition(int s, LoadBCIndex::Group group, int k) {
    if (Select(s) == nullptr) {
        return 0;
    }
    const std::vector<int>& blocks = LoadIndex().InStep(s - 1, group);
    // A k out of range gives the size of the group in place of a position, and a missing step
    // gives 0, so a caller should check k against the group's count before using the result as a
    // position.
    if (k < 1 || k > static_cast<int>(blocks.size())) {
        return static_cast<int>(blocks.size());
    }
    return LoadIndex().Position({s - 1, blocks[static_cast<std::size_t>(k - 1)]});
}

const abrLoadBC* abrHistory::StepGroupBlock(int s, LoadBCIndex::Group group, int k) {
    const abrStep* step = Select(s);
    if (step == nullptr) {
        return nullptr;
    }
    const std::vector<int>& blocks = LoadIndex().InStep(s - 1, group);
    return k >= 1 && k <= static_cast<int>(blocks.size())
               ? step->LoadBCAt(blocks[static_cast<std::size_t>(k - 1)])
               : nullptr;
}

int abrHistory::StepLoadCount(int s) {
    return StepGroupCount(s, LoadBCIndex::kLoads);
}

int abrHistory::StepConstraintCount(int s) {
    return StepGroupCount(s, LoadBCIndex::kConstraints);
}

int abrHistory::StepLoadPosition(int s, int k) {
    return StepGroupPosition(s, LoadBCIndex::kLoads, k);
}

int abrHistory::StepConstraintPosition(int s, int k) {
    return StepGroupPosition(s, LoadBCIndex::kConstraints, k);
}

bool abrHistory::LoadIsOpNew(int s, int k) {
    // k counts within the group kOpNewLoads here, whereas StepLoadCount and StepLoadPosition count
    // within kLoads; a k from those two need not mean the same block.
    const abrLoadBC* block = StepGroupBlock(s, LoadBCIndex::kOpNewLoads, k);
    return block != nullptr && ParameterText(block->Parameters(), PARAM_OP) == kOpNew;
}

bool abrHistory::ConstraintIsOpNew(int s, int k) {
    const abrLoadBC* block = StepGroupBlock(s, LoadBCIndex::kConstraints, k);
    return block != nullptr && ParameterText(block->Parameters(), PARAM_OP) == kOpNew;
}

bool abrHistory::StepLoadOption(int s, int kind) {
    const abrStep* step = Select(s);
    return step != nullptr && step->LoadOption(kind) != 0;
}

// ---- Release ----------------------------------------------------------------------------

int abrHistory::BuildStepLoadStates(std::map<int, std::int64_t>* settledLines,
                                    std::vector<StepStateNote>* notes) {
    const LoadTargets targets = Targets();
    // The nodes of the beam elements, gathered when the first node is asked about.
    std::unordered_set<int> beamNodes;
    bool gathered = false;
    const abrElementList& elements = *elements_;
    // Walks all element blocks at the first call and answers from the set after that; a deck for
    // which no node is asked about never pays for the walk. A block counts as beams when its type
    // begins with B. The lambda refers to locals of this method and so must not be kept beyond the
    // call below.
    const auto beamNode = [&elements, &beamNodes, &gathered](int node) {
        for (int b = 0; !gathered && b < elements.BlockCount(); ++b) {
            const abrElementBlock& block = elements.BlockAt(b);
            std::string type;
            block.GetType(type);
            for (int e = 0; BeginsWith(type, "B") && e < block.ElementCount(); ++e) {
                const abrElementView element = block.ElementAt(e);
                beamNodes.insert(element.begin(), element.end());
            }
        }
        gathered = true;
        return beamNodes.count(node) != 0;
    };
    // The qualified name is needed because the method of the same name hides the free function.
    // Sets are resolved silently here. The call adds, removes and splits blocks in steps_, so the
    // index is stale afterwards and block numbers have to be asked for anew.
    const int replaced = PelmorOrvia::BuildStepLoadStates(
        steps_, settledLines,
        [&targets](int kind, const abrLoadItem& item,
                   const std::function<void(const LoadTarget&)>& each) {
            targets.ForEach(kind, item, each, LoadTargets::Warnings::kSilent);
        },
        notes, beamNode);
    loadIndexCurrent_ = false;
    return replaced;
}

// Names are stored in upper case here and in SetItemFilmProperty, which makes the exact comparison
// in FindFilmProperty independent of the case in the deck.
void abrHistory::SetFilmPropertyName(const std::string& name) {
    workFilmProperty_.name = UpperCaseCopy(name);
}

void abrHistory::AddFilmPropertyRow(double coefficient, double temperature) {
    workFilmProperty_.rows.emplace_back(coefficient, temperature);
}

// Stores the property with the rows gathered so far, in the order they were added, and starts an
// empty one so that the next property does not inherit them.
void abrHistory::AddFilmProperty(std::int32_t line) {
    workFilmProperty_.line = line;
    filmProperties_.push_back(std::move(workFilmProperty_));
    workFilmProperty_ = FilmProperty();
}

// Expects a name already in upper case; one in mixed case finds nothing. With two properties of
// one name the first stored is found. The pointer may end with the next AddFilmProperty.
const abrHistory::FilmProperty* abrHistory::FindFilmProperty(const std::string& upperName) const {
    for (const FilmProperty& property : filmProperties_) {
        if (property.name == upperName) {
            return &property;
        }
    }
    return nullptr;
}

void abrHistory::SetItemFilmProperty(const std::string& name) {
    Item().SetFilmProperty(UpperCaseCopy(name));
}

// Assigning a new object resets all the lists, indexes, work objects and staged ids at once, so a
// member added later needs no line here. The listing, nodes, elements and surfaces are only
// referred to: they stay the same and are not cleared.
void abrHistory::Clear() {
    *this = abrHistory(*listing_, *nodes_, *elements_, *surfaces_);
}

}  // namespace PelmorOrvia
