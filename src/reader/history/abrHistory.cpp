#include "reader/history/abrHistory.h"

#include <algorithm>
#include <utility>

#include "reader/model/abrNodePart.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

constexpr int kTimeIds[] = {PARAM_STEP_TIME_1, PARAM_STEP_TIME_2, PARAM_STEP_TIME_3,
                            PARAM_STEP_TIME_4};
constexpr const char* kUnknownProcedure = "UNKNOWN";
constexpr const char* kWithStrain = "WITHSTRAIN";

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

void WriteSink(abrLoadItem& item, double sink, double coefficient, const std::string& label) {
    item.SetLabel(label);
    item.SetTemperature(sink);
    item.SetCoefficient(coefficient);
}

}  // namespace

abrHistory::abrHistory(const abrNodePart& nodes, const abrElementList& elements,
                       const abrSurfaceList& surfaces)
    : nodes_(&nodes), elements_(&elements), surfaces_(&surfaces) {}

abrStep& abrHistory::Designated() {
    return designated_ < 0 ? workStep_ : steps_[static_cast<std::size_t>(designated_)];
}

const abrStep& abrHistory::Designated() const {
    return designated_ < 0 ? workStep_ : steps_[static_cast<std::size_t>(designated_)];
}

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

void abrHistory::AddAmplitude() {
    amplitudes_.push_back(std::move(workAmplitude_));
    workAmplitude_.Reset();
}

// ---- Load and boundary-condition blocks -------------------------------------------------

void abrHistory::AddLoadBCParameter(int id, const abrParameterValue& value) {
    workLoad_.Parameters().Add(id, value);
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

void abrHistory::AddLoadBC() {
    Designated().AddLoadBC(std::move(workLoad_));
    StartNextLoadBC();
}

void abrHistory::ResetLoadBC() {
    StartNextLoadBC();
}

void abrHistory::StartNextLoadBC() {
    workLoad_.Reset();
    workLoad_.SetInStep(abrLoadBC::kInStep);
}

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

void abrHistory::SetItemAxis(const double first[3], const double second[3]) {
    Item().SetDirection(first);
    Item().SetSecondPoint(second);
}

void abrHistory::AddLoadItem() {
    workLoad_.AddCurrentItem();
}

// ---- Steps ------------------------------------------------------------------------------

void abrHistory::AddStepParameter(int id, const abrParameterValue& value) {
    Designated().Parameters().Add(id, value);
}

void abrHistory::SetStepProcedure(const std::string& name) {
    const abrParameterValue value = abrParameterValue::OfText(name.c_str());
    if (name == kUnknownProcedure) {
        Designated().Parameters().Add(PARAM_PROCEDURE, value);
    } else {
        Designated().Parameters().Set(PARAM_PROCEDURE, value);
    }
}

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

void abrHistory::StageModelChangeIds(int count, const int ids[]) {
    if (count > 0 && ids != nullptr) {
        stagedIds_.insert(stagedIds_.end(), ids, ids + count);
    }
}

void abrHistory::FlushModelChangeIds() {
    Designated().AddModelChangeIds(stagedIds_);
    stagedIds_.clear();
}

void abrHistory::EndStep() {
    steps_.push_back(std::move(workStep_));
    workStep_.Clear();
    designated_ = -1;
}

// ---- Equations --------------------------------------------------------------------------

void abrHistory::AddEquationTerm(int node, int dof, double coefficient) {
    workEquation_.AddTerm(node, dof, coefficient);
}

void abrHistory::AddEquationSetTerms(const char* setName, int dof, double coefficient) {
    const abrNodeSet* set = setName != nullptr ? nodes_->NodeSetByName(setName) : nullptr;
    if (set == nullptr) {
        return;
    }
    for (int node : set->Ids()) {
        workEquation_.AddTerm(node, dof, coefficient);
    }
}

void abrHistory::AddEquation() {
    if (workEquation_.TermCount() > 0) {
        equations_.push_back(std::move(workEquation_));
    }
    workEquation_.Clear();
}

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

void abrHistory::AddPretensionNode(int node) {
    pretensionNodes_.push_back(node);
    pretensionNodeIndex_.Insert(
        node, IdLocation{0, static_cast<std::int32_t>(pretensionNodes_.size() - 1)});
}

bool abrHistory::IsPretensionNode(int node) const {
    return pretensionNodeIndex_.Find(node) != nullptr;
}

void abrHistory::AddPretensionLoad(int node, double value, int sourceKind) {
    pretensionLoads_.push_back(abrPretensionLoad{node, value, sourceKind});
    pretensionLoadIndex_.Insert(
        node, IdLocation{0, static_cast<std::int32_t>(pretensionLoads_.size() - 1)});
}

abrPretensionLoad abrHistory::FindPretensionLoad(int node) const {
    const IdLocation* first = pretensionLoadIndex_.Find(node);
    return first != nullptr ? pretensionLoads_[static_cast<std::size_t>(first->position)]
                            : abrPretensionLoad();
}

// ---- Step queries -----------------------------------------------------------------------

bool abrHistory::SelectStep(int s) {
    const abrStep* step = Select(s);
    return step != nullptr && step->HasModelChange();
}

int abrHistory::GetStepParameter(int id, abrParameterValue& out, int s) {
    const abrStep* step = Select(s);
    return step != nullptr ? step->Parameters().Get(id, out, 1) : -1;
}

int abrHistory::StepIntParameter(int s, int id) {
    abrParameterValue value;
    GetStepParameter(id, value, s);
    return value.intValue;
}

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

int abrHistory::StepProcedure(int s, std::string& out) {
    abrParameterValue value;
    if (GetStepParameter(PARAM_PROCEDURE, value, s) < 0) {
        return 1;
    }
    out = value.text[0] != '\0' ? Text(value) : kUnknownProcedure;
    return 0;
}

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

int abrHistory::FindElementChange(int s, bool remove, const std::vector<int>& sortedIds) {
    const abrStep* step = Select(s);
    return step != nullptr && step->HasModelChange() ? step->FindElementChange(remove, sortedIds)
                                                     : -1;
}

bool abrHistory::HasModelChangeAdd(int s, std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return FindElementChange(s, false, ids) >= 0;
}

bool abrHistory::HasModelChangeRemove(int s, std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return FindElementChange(s, true, ids) >= 0;
}

int abrHistory::ReactivationWithStrain(int index, std::vector<int> ids) {
    if (index >= StepCount()) {
        return 0;
    }
    std::sort(ids.begin(), ids.end());
    for (int s = std::max(index, -1) + 2; s <= StepCount(); ++s) {
        const int entry = FindElementChange(s, false, ids);
        if (entry >= 0) {
            return Designated().ModelChangeTextAt(entry) == kWithStrain ? 1 : 0;
        }
    }
    return 0;
}

// ---- Release ----------------------------------------------------------------------------

void abrHistory::Clear() {
    *this = abrHistory(*nodes_, *elements_, *surfaces_);
}

}  // namespace PelmorOrvia
