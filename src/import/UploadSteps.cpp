// The solution of the deck and its steps. The active solution gets its name and description by
// the analysis type and "Default Temperature" from *INITIAL CONDITIONS, TYPE=TEMPERATURE; every
// *STEP becomes a step of the solution with the attributes of its procedure and one output
// request (a simulation object "Output_request_<n>", n the deck step number) that the step
// refers to. A step whose procedure is not supported is skipped with a warning, named or not;
// later steps keep their deck numbers. When loads were imported, the loads, constraints and
// simulation objects then go into the steps (StepPlacement.h). A deck without *STEP gets no step
// (PlaceWithoutSteps): the solver computes nothing for it, and the boundaries and loads of its
// model data, which no step holds, are named at their lines (SettleLoadLines).
//
// Procedure data-line numbers: the reader keeps four numbers per procedure data line, a blank
// field as -77777; a step whose procedure keyword had no data line has none. A number that is
// blank counts as not given.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalog/StepControlForms.h"
#include "import/AbaqusImporter.h"
#include "import/AnalysisType.h"
#include "import/ProcedureMaterialNeeds.h"
#include "import/SimulationObjects.h"
#include "import/StepPlacement.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Group.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"
#include "reader/actions/OutputRequestActions.h"
#include "reader/base/DeckText.h"
#include "reader/history/abrStep.h"
#include "reader/listing/ListingMessage.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

namespace {

constexpr double kBlankNumber = -77777.0;
constexpr double kNoUpperFrequency = 1.0E10;

const char* const kStepTypeTexts[] = {
    StepTypes::kGeneralAnalysisStep,
    StepTypes::kLinearPerturbationStaticAnalysisStep,
    StepTypes::kEigenvalueBucklingStep,
    StepTypes::kNaturalFrequencyExtractionStep,
    StepTypes::kSteadyState,
};

// Output variable asked for -> boolean attribute of the output request, in the order the
// attributes are appended.
struct OutputFlag {
    const char* attribute;
    int parameter;
};
// clang-format off
const OutputFlag kStructuralOutputs[] = {
    {SsmoNames::kUvaVar1, PARAM_OUTPUT_U},          {SsmoNames::kRfVar1, PARAM_OUTPUT_RF},
    {SsmoNames::kStressVar1, PARAM_OUTPUT_S},       {SsmoNames::kStressVar2, PARAM_OUTPUT_MAXMISES},
    {SsmoNames::kStrainVar1, PARAM_OUTPUT_E},       {SsmoNames::kContactVar1, PARAM_OUTPUT_CSTRESS},
    {SsmoNames::kContactVar3, PARAM_OUTPUT_CDISP},  {SsmoNames::kStrainEs, PARAM_OUTPUT_ELEN},
    {SsmoNames::kStressVar3, PARAM_OUTPUT_TSHR},    {SsmoNames::kStressVar4, PARAM_OUTPUT_CTSHR},
    {SsmoNames::kStressVar5, PARAM_OUTPUT_CFAILURE}, {SsmoNames::kStressVar6, PARAM_OUTPUT_VS},
    {SsmoNames::kStressVar7, PARAM_OUTPUT_PS},
    {SsmoNames::kStrainVar2, PARAM_OUTPUT_VE},      {SsmoNames::kStrainVar3, PARAM_OUTPUT_PE},
    {SsmoNames::kStrainVar4, PARAM_OUTPUT_EE},      {SsmoNames::kStrainVar5, PARAM_OUTPUT_IE},
    {SsmoNames::kStrainVar6, PARAM_OUTPUT_THE},     {SsmoNames::kStrainVar7, PARAM_OUTPUT_NE},
    {SsmoNames::kStrainVar8, PARAM_OUTPUT_LE},      {SsmoNames::kStrainVar9, PARAM_OUTPUT_SE},
    {SsmoNames::kStrainVar10, PARAM_OUTPUT_VEEG},   {SsmoNames::kStrainVar11, PARAM_OUTPUT_PEEQ},
    {SsmoNames::kStrainVar12, PARAM_OUTPUT_PEEQMAX}, {SsmoNames::kStrainVar13, PARAM_OUTPUT_PEMAG},
    {SsmoNames::kUvaVar2, PARAM_OUTPUT_UT},         {SsmoNames::kUvaVar3, PARAM_OUTPUT_UR},
    {SsmoNames::kUvaVar4, PARAM_OUTPUT_V},          {SsmoNames::kUvaVar5, PARAM_OUTPUT_VT},
    {SsmoNames::kUvaVar6, PARAM_OUTPUT_VR},         {SsmoNames::kRfVar2, PARAM_OUTPUT_RT},
    {SsmoNames::kRfVar3, PARAM_OUTPUT_RM},          {SsmoNames::kRfVar4, PARAM_OUTPUT_SF},
    {SsmoNames::kRfVar5, PARAM_OUTPUT_TF},          {SsmoNames::kRfVar6, PARAM_OUTPUT_TRSHR},
    {SsmoNames::kRfVar7, PARAM_OUTPUT_TRNOR},       {SsmoNames::kRfVar8, PARAM_OUTPUT_CF},
    {SsmoNames::kContactVar2, PARAM_OUTPUT_CDSTRESS}, {SsmoNames::kContactVar4, PARAM_OUTPUT_CFORCE},
    {SsmoNames::kContactVar5, PARAM_OUTPUT_CNAREA}, {SsmoNames::kContactVar6, PARAM_OUTPUT_CSTATUS},
    {SsmoNames::kEnergyVar1, PARAM_OUTPUT_ENER},
};
const OutputFlag kThermalOutputs[] = {
    {SsmoNames::kThermalVar1, PARAM_OUTPUT_NT},  {SsmoNames::kThermalVar3, PARAM_OUTPUT_RFL},
    {SsmoNames::kThermalVar2, PARAM_OUTPUT_TEMP}, {SsmoNames::kThermalVar4, PARAM_OUTPUT_HFL},
};
// clang-format on

// A set an output request names -> the integer and group attributes it gives when the group
// exists, in the order they are set.
struct SetReference {
    int parameter;
    const char* entity;
    int value;
    const char* group;
};
const SetReference kSetReferences[] = {
    {PARAM_ELEMENT_OUTPUT_SET_STRESS, SsmoNames::kStressElset, 1, SsmoNames::kStressElementSet},
    {PARAM_ELEMENT_OUTPUT_SET_STRAIN, SsmoNames::kStrainElset, 1, SsmoNames::kStrainElementSet},
    {PARAM_NODE_OUTPUT_SET_DISPLACEMENT, SsmoNames::kUvaNset, 1, SsmoNames::kUvaNodeSet},
    {PARAM_NODE_OUTPUT_SET_REACTION, SsmoNames::kForcesNset, 1, SsmoNames::kForcesNodeSet},
    {PARAM_ELEMENT_OUTPUT_SET_ENERGY, SsmoNames::kEnergyEntity, 1, SsmoNames::kEnergyGroup},
    {PARAM_CONTACT_OUTPUT_NSET, SsmoNames::kContactEntity, 2, SsmoNames::kContactNset},
};
const SetReference kThermalSetReferences[] = {
    {PARAM_ELEMENT_OUTPUT_SET_HEAT, SsmoNames::kThermalEntity, 2, SsmoNames::kThermalElemSet},
    {PARAM_NODE_OUTPUT_SET_HEAT, SsmoNames::kThermalEntity, 1, SsmoNames::kThermalNodeSet},
};

// POSITION text -> code; any other text 0.
struct PositionCode {
    const char* text;
    int code;
};
const PositionCode kPositionCodes[] = {
    {"INTEGRATION POINTS", 0},
    {"CENTROIDAL", 1},
    {"AVERAGED AT NODES", 2},
    {"NODES", 3},
};

// The output kinds of PARAM_OUTPUT_KIND.
constexpr int kOutputToDataFile = 1;
constexpr int kOutputToResultsFile = 2;
constexpr int kOutputToDatabase = 4;
// The request options' bit of a request on a set, and of a contact request on the step's
// contact pair.
constexpr int kOnASet = 4;
constexpr int kOnThePair = 8;
// The request positions' code of POSITION=INTEGRATION POINTS (the step's item holds it as 0).
constexpr int kIntegrationPointsCode = 4;

bool IsBlank(double value) {
    return value == kBlankNumber;
}

// One deck step being converted.
class StepUpload {
  public:
    StepUpload(AbaqusImporter& importer, int s)
        : importer_(importer), history_(importer.history), s_(s) {
        history_.StepProcedure(s, procedure_);
        abrParameterValue value;
        given_ = history_.GetStepParameter(PARAM_STEP_TIME_1, value, s) == 1;
        numbers_ = history_.StepTimeValues(s);
        numbers_.resize(4, kBlankNumber);
        perturbation = history_.StepIsPerturbation(s);
    }

    const std::string& Procedure() const { return procedure_; }
    bool HasParameter(int id) {
        abrParameterValue value;
        return history_.GetStepParameter(id, value, s_) == 1;
    }
    bool TextParameter(int id, std::string& text) {
        abrParameterValue value;
        if (history_.GetStepParameter(id, value, s_) != 1) {
            return false;
        }
        text = TextOf(value);
        return true;
    }
    bool IntParameter(int id, int& number) {
        abrParameterValue value;
        if (history_.GetStepParameter(id, value, s_) != 1) {
            return false;
        }
        number = value.intValue;
        return true;
    }
    bool DoubleParameter(int id, double& number) {
        abrParameterValue value;
        if (history_.GetStepParameter(id, value, s_) != 1) {
            return false;
        }
        number = value.doubleValue;
        return true;
    }

    // The i-th procedure number (from 0) when the data line gave it and it is not blank.
    bool Number(std::size_t i, double& value) const {
        value = numbers_[i];
        return given_ && !IsBlank(value);
    }
    bool BlankNumber(std::size_t i) const { return given_ && IsBlank(numbers_[i]); }
    int NonBlankCount() const {
        int count = 0;
        for (std::size_t i = 0; given_ && i < numbers_.size(); ++i) {
            count += IsBlank(numbers_[i]) ? 0 : 1;
        }
        return count;
    }
    double NumberOr(std::size_t i, double fallback) const {
        double value = 0.0;
        return Number(i, value) ? value : fallback;
    }
    // Truncated; a number outside the int range counts as not given.
    int IntegerOr(std::size_t i, int fallback) const {
        double value = 0.0;
        const bool fits = Number(i, value) && std::fabs(value) < 2147483647.0;
        return fits ? static_cast<int>(value) : fallback;
    }
    bool Given() const { return given_; }

    // A blank limit the host holds as a number that computes the same: the procedure's line held
    // with a note.
    void Warn(const char* first, const char* second) {
        const std::vector<abrStep>& steps = history_.Steps();
        const int line = s_ >= 1 && static_cast<std::size_t>(s_) <= steps.size()
                             ? steps[static_cast<std::size_t>(s_ - 1)].ProcedureLine()
                             : 0;
        importer_.NameAt(Fate::kNoted, line, TranslatedMessage(first));
        WriteFollowUpMessage(importer_.Listing(), TranslatedMessage(second));
    }

    Attributes attributes;
    ImportedStepType type = ImportedStepType::kGeneral;
    bool thermalOutput = false;
    bool perturbation = false;

  private:
    AbaqusImporter& importer_;
    abrHistory& history_;
    int s_;
    std::string procedure_;
    bool given_ = false;
    std::vector<double> numbers_;
};

void UpperFrequencyWarning(StepUpload& step) {
    step.Warn("      WARNING : Upper limit of frequency is blank on the deck. ",
              "      WARNING : It has been changed to 1.0E10 in ORVIA. Proceed with caution.");
}

// The procedure data line's time increments: initial, period, minimum, maximum; a blank or zero
// one is not set.
void SetTimeIncrements(StepUpload& step) {
    static const char* const kTimeNames[] = {StepNames::kInitDeltaT, StepNames::kTotalT,
                                             StepNames::kMinDeltaT, StepNames::kMaxDeltaT};
    for (std::size_t i = 0; i < 4; ++i) {
        const double value = step.NumberOr(i, 0.0);
        step.attributes.SetDouble(kTimeNames[i], value == 0.0 ? kUnsetValue : value);
    }
}

void ConvertStatic(StepUpload& step) {
    step.type = step.perturbation ? ImportedStepType::kPerturbation : ImportedStepType::kGeneral;
    double factor = 0.0;
    if (step.DoubleParameter(PARAM_STABILIZE, factor)) {
        step.attributes.SetInteger(StepNames::kUnstableProblemMethod, factor == 0.0 ? 1 : 2);
        if (factor != 0.0) {
            step.attributes.SetDouble(StepNames::kStabilizeFactor, factor);
        }
    } else {
        step.attributes.SetInteger(StepNames::kUnstableProblemMethod, 0);
    }
    // (A linear perturbation has no increments to fix.)
    if (step.HasParameter(PARAM_DIRECT) && !step.perturbation) {
        step.attributes.SetBool(StepNames::kFixedIncrements, true);
    }
    SetTimeIncrements(step);
}

void ConvertBuckle(StepUpload& step) {
    step.type = ImportedStepType::kBuckling;
    if (step.perturbation) {
        step.attributes.SetBool(StepNames::kPerturbation, true);
    }
    std::string solver;
    const bool lanczos = step.TextParameter(PARAM_EIGENSOLVER, solver) && solver == "LANCZOS";
    step.attributes.SetInteger(StepNames::kEigenValueExtractionMethod, lanczos ? 1 : 0);
    const int modeGeneration = step.NonBlankCount() == 1 ? 0 : 1;
    if (lanczos) {
        step.attributes.SetInteger(StepNames::kModeGeneration, modeGeneration);
        if (step.Given()) {
            step.attributes.SetInteger(StepNames::kNBModes, step.IntegerOr(0, kUnsetInteger));
            step.attributes.SetDouble(StepNames::kLowerFreq, step.NumberOr(1, kUnsetValue));
            step.attributes.SetDouble(StepNames::kUpperFreq, step.NumberOr(2, kUnsetValue));
        }
    } else {
        step.attributes.SetInteger(StepNames::kModeGenerationSubspace, modeGeneration);
        if (step.Given()) {
            step.attributes.SetInteger(StepNames::kNBModes, step.IntegerOr(0, kUnsetInteger));
        }
        step.attributes.SetDouble(StepNames::kUpperFreqSubspace, step.NumberOr(1, kUnsetValue));
    }
}

void ConvertFrequency(StepUpload& step) {
    step.type = ImportedStepType::kFrequency;
    if (step.perturbation) {
        step.attributes.SetBool(StepNames::kPerturbation, true);
    }
    std::string solver;
    const bool hasSolver = step.TextParameter(PARAM_EIGENSOLVER, solver);
    const bool lanczos = !hasSolver || solver == "LANCZOS";
    std::string normalization;
    const bool hasNormalization = step.TextParameter(PARAM_NORMALIZATION, normalization);
    step.attributes.SetInteger(StepNames::kEigenValueExtractionMethod, lanczos ? 1 : 0);
    step.attributes.SetInteger(StepNames::kNormalizationMethod,
                               !hasNormalization || normalization == "DISPLACEMENT" ? 0 : 1);
    // The limits by the solver's fields, as Abaqus reads them: LANCZOS gives the smallest and
    // the largest frequency in fields 2 and 3, SUBSPACE the largest in field 2 and no smallest
    // (the reader reads no further field of it). A blank limit is warned about by the field
    // that gives it.
    const std::size_t upper = lanczos ? 2 : 1;
    if (step.NonBlankCount() == 1) {
        step.attributes.SetInteger(StepNames::kModeGeneration, 0);
    } else {
        step.attributes.SetInteger(StepNames::kModeGeneration, 1);
        if (step.BlankNumber(upper)) {
            UpperFrequencyWarning(step);
        }
        if (lanczos && step.BlankNumber(1)) {
            step.Warn("      WARNING : Lower limit of frequency is blank on the deck. ",
                      "      WARNING : It has been changed to 0.0 in ORVIA. Proceed with "
                      "caution.");
        }
    }
    if (step.Given()) {
        step.attributes.SetInteger(StepNames::kNBModes, step.IntegerOr(0, kUnsetInteger));
    }
    step.attributes.SetDouble(StepNames::kLowerFreq, lanczos ? step.NumberOr(1, 0.0) : 0.0);
    step.attributes.SetDouble(StepNames::kUpperFreq, step.NumberOr(upper, kNoUpperFrequency));
}

// Steady state with STEADY STATE, else transient; the data line's increments as for *STATIC.
void ConvertHeatTransfer(StepUpload& step) {
    step.type = ImportedStepType::kSteadyState;
    step.thermalOutput = true;
    step.attributes.SetBool(StepNames::kTransient, !step.HasParameter(PARAM_STEADYSTATE));
    double deltmx = 0.0;
    if (step.DoubleParameter(PARAM_DELTMX, deltmx)) {
        step.attributes.SetDouble(StepNames::kDeltmx, deltmx);
    }
    if (step.HasParameter(PARAM_DIRECT)) {
        step.attributes.SetBool(StepNames::kFixedIncrements, true);
    }
    SetTimeIncrements(step);
}

struct ProcedureRow {
    const char* procedure;
    void (*convert)(StepUpload&);
};
const ProcedureRow kProcedures[] = {
    {"STATIC", ConvertStatic},
    {"BUCKLE", ConvertBuckle},
    {"FREQ", ConvertFrequency},
    {"HEAT TRANSFER", ConvertHeatTransfer},
};

// The set references of the table: a group's, the whole model for the deck writer's NALL and EALL
// (the entity's value 0; AbaqusImporter::NamesTheWholeModel), else the row is left out and named:
// that group's output comes back on the whole model.
// named: the sets already named (one request may feed several rows), upper-cased.
template <std::size_t N>
void SetReferences(AbaqusImporter& importer, StepUpload& step, int s, const SetReference (&rows)[N],
                   Attributes& out, std::set<std::string>& named) {
    GroupManager& groups = importer.model->GetGroupManager();
    for (const SetReference& row : rows) {
        std::string name;
        if (!step.TextParameter(row.parameter, name)) {
            continue;
        }
        // NALL and EALL stand for the whole model where the deck defines them so; one that holds
        // less is the user's group, and one the deck does not define a set the solver does not
        // know, named below as any other.
        if (importer.NamesTheWholeModel(name)) {
            out.SetInteger(row.entity, 0);
            continue;
        }
        try {
            const int id = groups.FindByName(name).GetId();
            out.SetInteger(row.entity, row.value);
            out.SetGroup(row.group, id);
        } catch (const Exception&) {
            if (!named.insert(UpperCaseCopy(name)).second) {
                continue;
            }
            // The request itself comes back; only its set is lost, named at each keyword line
            // that gives it.
            const std::string why = " (" + name +
                                    "): the host does not hold the set as a group (the deck does "
                                    "not define it, or its members were left out): step " +
                                    std::to_string(s) + "'s output comes back on the whole model";
            std::vector<AbaqusImporter::SetParameterPlace> places =
                importer.OutputRequestSetPlaces(s, name);
            if (places.empty()) {
                places.push_back({0, "an output request's set", {}});
            }
            for (const AbaqusImporter::SetParameterPlace& place : places) {
                if (place.name.empty()) {
                    importer.WarnAtLine(place.line, place.parameter + why);
                } else {
                    importer.LeaveOutParameterAtLine(place.line, place.name, place.parameter + why);
                }
            }
        }
    }
}

// The host's names of the reader's output variables where they differ.
constexpr struct {
    const char* read;
    const char* held;
} kHeldVariableNames[] = {
    {"VEEG", "VEEQ"},
    {"MAXMISES", "MISESMAX"},
};

// The request keyword code of a request (SsmoNames::kRequestKeywords).
int RequestKeywordCode(const abrOutputRequest& request) {
    const int form = request.kind == kOutputToDataFile      ? 1
                     : request.kind == kOutputToResultsFile ? 2
                                                            : 3;
    return request.contact ? 6 + form : request.element ? 3 + form : form;
}

DeckBlock RequestBlock(const abrOutputRequest& request) {
    return request.contact   ? DeckBlock::ContactOutput
           : request.element ? DeckBlock::ElementOutput
                             : DeckBlock::NodeOutput;
}

// The contact pair the step's output request holds (its item "master surface" and "slave
// surface"): the first contact request of deck step s that names both surfaces, when the host
// holds both as regions.
struct ContactPair {
    std::string master;
    std::string slave;
    Uid masterUid;
    Uid slaveUid;
    bool held = false;
};

ContactPair StepContactPair(AbaqusImporter& importer, int s) {
    const abrStep& deckStep = importer.history.Steps()[static_cast<std::size_t>(s - 1)];
    RegionManager& regions = importer.model->GetRegionManager();
    ContactPair pair;
    for (const abrOutputRequest& request : deckStep.OutputRequests()) {
        if (request.contact && !request.master.empty() && !request.slave.empty()) {
            pair.master = request.master;
            pair.slave = request.slave;
            pair.held = FirstRegionNamed(regions, request.master, pair.masterUid) &&
                        FirstRegionNamed(regions, request.slave, pair.slaveUid);
            break;
        }
    }
    return pair;
}

// The surfaces of a contact request the host holds no place for (a lone MASTER or SLAVE,
// another pair than the step's, surfaces the host does not hold), each named at the request's
// line: Abaqus then writes the request for every contact pair, as ccx does for its contact
// stresses and displacements.
void NameUnheldSurfaces(AbaqusImporter& importer, const abrOutputRequest& request,
                        const ContactPair& pair) {
    const std::string keyword = OutputRequestKeyword(DeckBlock::ContactOutput, request.kind);
    std::string why;
    if (request.master.empty() || request.slave.empty()) {
        why = "names one surface of a contact pair, not both";
    } else if (!pair.held) {
        why = "names surfaces the host does not hold";
    } else {
        why = "names another contact pair than the step's first (" + pair.master + ", " +
              pair.slave + "): the host holds one pair for a step's contact output";
    }
    for (const auto& [name, surface] :
         {std::pair<const char*, const std::string&>{"MASTER", request.master},
          {"SLAVE", request.slave}}) {
        if (!surface.empty()) {
            importer.LeaveOutParameterAtLine(request.line, name,
                                             keyword + " parameter " + name + "=" + surface +
                                                 ": the request " + why +
                                                 "; it comes back on every contact pair");
        }
    }
}

// Each node, element and contact request of deck step s as the deck gives it, in the request's
// lists. A set the host holds no group of is named at the request's line (unless the step's
// other requests named it already) and the request comes back on the whole model; a contact
// request's surfaces come back where they are the step's pair, and are named otherwise.
void SendEachRequest(AbaqusImporter& importer, int s, Attributes& out, const ContactPair& pair,
                     std::set<std::string>& named) {
    const abrStep& deckStep = importer.history.Steps()[static_cast<std::size_t>(s - 1)];
    GroupManager& groups = importer.model->GetGroupManager();
    std::vector<std::int32_t> keywords;
    std::vector<std::int32_t> setGroups;
    std::vector<std::string> variables;
    std::vector<std::int32_t> totals;
    std::vector<std::int32_t> frequencies;
    std::vector<std::int32_t> options;
    std::vector<std::int32_t> positions;
    for (const abrOutputRequest& request : deckStep.OutputRequests()) {
        keywords.push_back(RequestKeywordCode(request));
        int group = -1;
        const bool wholeModel = request.set.empty() || importer.NamesTheWholeModel(request.set);
        if (!wholeModel) {
            try {
                group = groups.FindByName(request.set).GetId();
            } catch (const Exception&) {
                if (named.insert(UpperCaseCopy(request.set)).second) {
                    importer.WarnAtLine(
                        request.line,
                        OutputRequestKeyword(RequestBlock(request), request.kind) + " set (" +
                            request.set +
                            "): the host does not hold the set as a group (the deck does not "
                            "define it, or its members were left out): step " +
                            std::to_string(s) + "'s output comes back on the whole model");
                }
            }
        }
        setGroups.push_back(group);
        std::string list;
        for (const std::string& variable : request.variables) {
            std::string held = variable;
            for (const auto& row : kHeldVariableNames) {
                held = variable == row.read ? row.held : held;
            }
            list += (list.empty() ? "" : ",") + held;
        }
        variables.push_back(list);
        totals.push_back(request.totals == "YES" ? 1 : request.totals == "ONLY" ? 2 : 0);
        frequencies.push_back(request.frequency);
        bool onThePair = false;
        if (request.contact && (!request.master.empty() || !request.slave.empty())) {
            onThePair = pair.held && request.master == pair.master && request.slave == pair.slave;
            if (!onThePair) {
                NameUnheldSurfaces(importer, request, pair);
            }
        }
        options.push_back((request.localDirections ? 1 : 0) | (request.noSummary ? 2 : 0) |
                          (group >= 0 ? kOnASet : 0) | (onThePair ? kOnThePair : 0));
        int position = 0;
        for (const PositionCode& row : kPositionCodes) {
            position = SameWithoutBlanks(request.position, row.text)
                           ? (row.code == 0 ? kIntegrationPointsCode : row.code)
                           : position;
        }
        positions.push_back(position);
    }
    out.SetIntegerArray(SsmoNames::kRequestKeywords, keywords);
    out.SetGroupArray(SsmoNames::kRequestGroups, setGroups);
    out.SetStringList(SsmoNames::kRequestVariables, variables);
    out.SetIntegerArray(SsmoNames::kRequestTotals, totals);
    out.SetIntegerArray(SsmoNames::kRequestFrequencies, frequencies);
    out.SetIntegerArray(SsmoNames::kRequestOptions, options);
    out.SetIntegerArray(SsmoNames::kRequestPositions, positions);
}

// Whether deck step s holds an output request of any kind: a variable, a set, a contact surface,
// FREQUENCY or POSITION. A step without one keeps the solver's own output and gets no request
// object (the writer would give it back as one the deck never held).
bool AsksForOutput(StepUpload& step) {
    for (const OutputFlag& flag : kStructuralOutputs) {
        if (step.HasParameter(flag.parameter)) {
            return true;
        }
    }
    for (const OutputFlag& flag : kThermalOutputs) {
        if (step.HasParameter(flag.parameter)) {
            return true;
        }
    }
    for (const SetReference& row : kSetReferences) {
        if (step.HasParameter(row.parameter)) {
            return true;
        }
    }
    for (const SetReference& row : kThermalSetReferences) {
        if (step.HasParameter(row.parameter)) {
            return true;
        }
    }
    for (const int parameter : {PARAM_CONTACT_OUTPUT_MASTER, PARAM_CONTACT_OUTPUT_SLAVE,
                                PARAM_FREQUENCY, PARAM_POSITION_OUTPUT}) {
        if (step.HasParameter(parameter)) {
            return true;
        }
    }
    return false;
}

// The output request of deck step s; answers its id.
int AddOutputRequest(AbaqusImporter& importer, StepUpload& step, int s) {
    Attributes request;
    // The kinds the deck's requests name (*... PRINT, *... FILE, *... OUTPUT); the data and
    // results files when none names a variable.
    int kinds = 0;
    if (!step.IntParameter(PARAM_OUTPUT_KIND, kinds) || kinds == 0) {
        kinds = kOutputToDataFile | kOutputToResultsFile;
    }
    request.SetBool(SsmoNames::kFILtoggle, (kinds & kOutputToResultsFile) != 0);
    request.SetBool(SsmoNames::kDATtoggle, (kinds & kOutputToDataFile) != 0);
    request.SetBool(SsmoNames::kODBtoggle, (kinds & kOutputToDatabase) != 0);
    // TOTALS=YES and SUMMARY=NO of the node print and file lines, GLOBAL=NO of *NODE FILE and
    // DIRECTIONS=YES of *EL FILE.
    // (The dialog's item names as the export reads them, abqStepOutputRequests.cpp.)
    // TOTALS=ONLY of the node lines and TOTALS=YES or ONLY of *EL PRINT: 2 for ONLY, 1 for YES.
    if (step.HasParameter(PARAM_OUTPUT_TOTALS_ONLY)) {
        request.SetInteger("dat total", 2);
    } else if (step.HasParameter(PARAM_OUTPUT_TOTALS)) {
        request.SetInteger("dat total", 1);
    }
    if (step.HasParameter(PARAM_OUTPUT_EL_TOTALS_ONLY)) {
        request.SetInteger("el dat total", 2);
    } else if (step.HasParameter(PARAM_OUTPUT_EL_TOTALS)) {
        request.SetInteger("el dat total", 1);
    }
    if (step.HasParameter(PARAM_OUTPUT_NO_SUMMARY)) {
        request.SetInteger("dat summary", 1);
    }
    if (step.HasParameter(PARAM_OUTPUT_DIRECTIONS)) {
        request.SetBool("directions", true);
    }
    if ((kinds & kOutputToDatabase) != 0) {
        request.SetInteger(SsmoNames::kFieldOrHistory, 0);
    }
    if (step.thermalOutput) {
        for (const OutputFlag& flag : kThermalOutputs) {
            request.SetBool(flag.attribute, step.HasParameter(flag.parameter));
        }
    } else {
        for (const OutputFlag& flag : kStructuralOutputs) {
            request.SetBool(flag.attribute, step.HasParameter(flag.parameter));
        }
    }
    std::set<std::string> named;
    SetReferences(importer, step, s, kSetReferences, request, named);
    const ContactPair pair = StepContactPair(importer, s);
    if (pair.held) {
        request.SetInteger(SsmoNames::kContactEntity, 1);
        request.SetRegionUid(SsmoNames::kMasterSurface, pair.masterUid);
        request.SetRegionUid(SsmoNames::kSlaveSurface, pair.slaveUid);
    }
    SetReferences(importer, step, s, kThermalSetReferences, request, named);
    SendEachRequest(importer, s, request, pair, named);
    double frequency = 0.0;
    if (step.DoubleParameter(PARAM_FREQUENCY, frequency)) {
        request.SetInteger(
            step.thermalOutput ? SsmoNames::kThermalFrequency : SsmoNames::kOutputFrequency, 1);
        request.SetDouble(step.thermalOutput ? SsmoNames::kSpecifyThermalFrequency
                                             : SsmoNames::kSpecifyOutputFrequency,
                          frequency);
    }
    std::string position;
    if (step.TextParameter(PARAM_POSITION_OUTPUT, position)) {
        int code = 0;
        for (const PositionCode& row : kPositionCodes) {
            code = SameWithoutBlanks(position, row.text) ? row.code : code;
        }
        request.SetInteger(
            step.thermalOutput ? SsmoNames::kThermalElemPosition : SsmoNames::kElemOutputPosition,
            code);
    }
    SsmoManager& ssmos = importer.model->GetSsmoManager();
    const int id = ssmos.MaxId() + s;
    ssmos.Add(id, "Output_request_" + std::to_string(s),
              step.thermalOutput ? SsmoTypes::kAbaqusThermalOutputRequests
                                 : SsmoTypes::kAbaqusStructuralOutputRequests,
              request);
    return id;
}

// The step control object of deck step s's *CONTROLS (catalog/StepControlForms.h): its form, the
// field of PARAMETERS=FIELD and each value the data line gives (a blank one stays unset, as the
// writer writes it); answers its id.
int AddStepControls(AbaqusImporter& importer, const abrStepControls& controls, int s) {
    Attributes object;
    object.SetInteger(SsmoNames::kStepControlParameter, controls.stepControl);
    if (const char* selector = StepControlSelectorOf(controls.stepControl)) {
        object.SetInteger(selector, controls.selector);
    }
    if (controls.field >= 0) {
        object.SetInteger(SsmoNames::kParameterField, controls.field);
    }
    const StepControlForm* form = FindStepControlForm(controls.stepControl, controls.selector);
    for (std::size_t i = 0; form != nullptr && i < form->valueCount && i < controls.values.size();
         ++i) {
        if (controls.values[i] != kUnsetValue) {
            object.SetDouble(form->values[i].attribute, controls.values[i]);
        }
    }
    SsmoManager& ssmos = importer.model->GetSsmoManager();
    const int id = ssmos.MaxId() + 1;
    ssmos.Add(id, "Controls_" + std::to_string(s), SsmoTypes::kAbaqusStepControlParameters, object);
    return id;
}

void NameTheSolution(AbaqusImporter& importer, Solution& solution) {
    importer.initialTemperatureSent = importer.fields.initialTemperature != kUnsetValue;
    // A deck without an initial temperature starts at the solver's 0, not at the host's default:
    // temperature-dependent materials and thermal strains count from there.
    solution.GetAttributes().SetDouble(SolutionNames::kDefaultTemperature,
                                       importer.fields.initialTemperature != kUnsetValue
                                           ? importer.fields.initialTemperature
                                           : 0.0);
    // The deck's physical constants as it gives them, in its own units: the export writes them
    // back, not constants of a unit system the model does not have.
    static constexpr const char* kConstants[] = {SolutionNames::kAbsoluteZero,
                                                 SolutionNames::kStefanBoltzmann,
                                                 SolutionNames::kUniversalGasConstant};
    for (std::size_t i = 0; i < std::size(kConstants); ++i) {
        const double value = importer.fields.physicalConstants[i];
        if (value != kUnsetValue) {
            solution.GetAttributes().SetDouble(kConstants[i], value);
        }
    }
    // The deck's numbers are the model, tiny ones too: the export writes them as read, not
    // through the filter that writes values near zero as 0 (a coordinate of 1.7e-16 written as 0
    // turns a pair of repeated modes; a load of 1e-16 on a soft part is the whole load).
    solution.GetSolverParamAttributes().SetBool(SolverParamNames::kRealDataFilter, false);
    const bool structural = IsStructuralAnalysis(importer.GetAnalysisType());
    solution.SetDescription(structural ? "General Analysis" : "Uncoupled Heat Transfer Analysis");
    solution.SetName(structural ? "General Analysis" : "Heat Transfer");
}

// How a step's loads rise over its time when the *STEP line does not say (AMPLITUDE=), by
// procedure, as the solver takes it: ramped in a static step, applied at once in a heat
// transfer step. A frequency or buckling step has no time.
struct StepAmplitudeDefault {
    const char* procedure;
    const char* amplitude;
};
constexpr StepAmplitudeDefault kStepAmplitudeDefaults[] = {
    {"STATIC", "RAMP"},
    {"HEAT TRANSFER", "STEP"},
};

// The host's step holds no AMPLITUDE= and the deck it writes leaves it to the solver: a choice
// other than the procedure's default is named at the step's line.
void NameAStepAmplitude(AbaqusImporter& importer, StepUpload& step, int s) {
    std::string amplitude;
    if (!step.TextParameter(PARAM_AMPLITUDE, amplitude)) {
        return;
    }
    for (const StepAmplitudeDefault& row : kStepAmplitudeDefaults) {
        if (step.Procedure() != row.procedure || SameWithoutBlanks(amplitude, row.amplitude)) {
            continue;
        }
        const int line = importer.history.StepLine(s);
        const DeckLineMap& lines = importer.fields.lineMap;
        importer.NameAt(
            Fate::kLeftOut, line,
            TranslatedMessage("  ...WARNING : %s, line %s: *STEP parameter AMPLITUDE=%s is not "
                              "held by the host: the step's loads come back as the solver "
                              "applies them by default (%s)",
                              {lines.File(line), std::to_string(lines.Line(line)),
                               UpperCaseCopy(amplitude), row.amplitude}),
            std::string(), ParameterPart("AMPLITUDE"));
    }
}

// Converts deck step s into a step of the solution; false when it is skipped.
bool UploadStep(AbaqusImporter& importer, StepManager& steps, int s, ImportedStep& imported) {
    abrHistory& history = importer.history;
    StepUpload step(importer, s);
    // A step whose procedure the import does not read is left out whether or not it has a name:
    // taken as a general step it would apply its loads statically.
    if (step.Procedure() == "UNKNOWN") {
        const int line = history.StepLine(s);
        const DeckLineMap& lines = importer.fields.lineMap;
        importer.NameAt(
            Fate::kLeftOut, line,
            TranslatedMessage(
                "  ...WARNING : %s, line %s: step %s has no procedure the "
                "import reads (*STATIC, *BUCKLE, *FREQUENCY, *HEAT TRANSFER): "
                "the step is left out with its loads",
                {lines.File(line), std::to_string(lines.Line(line)), std::to_string(s)}));
        history.Steps()[static_cast<std::size_t>(s - 1)].Parameters().MarkAllLeftOut();
        return false;
    }
    NameAStepAmplitude(importer, step, s);
    std::string name;
    if (!step.TextParameter(PARAM_NAME, name) || name.empty()) {
        // A blank would not survive the deck's NAME parameter: "HEAT TRANSFER" gives
        // "HEAT_TRANSFER_<s>".
        name = step.Procedure() + "_" + std::to_string(s);
        std::replace(name.begin(), name.end(), ' ', '_');
    }
    const int increments = history.StepIncrements(s);
    if (increments > 0) {
        step.attributes.SetInteger(StepNames::kMaxNumberOfIncrements, increments);
    }
    step.attributes.SetBool(StepNames::kNonlinearGeometry, history.StepNlgeom(s));
    for (const ProcedureRow& row : kProcedures) {
        if (step.Procedure() == row.procedure) {
            row.convert(step);
        }
    }
    NameProcedureMaterialNeeds(importer, s);
    if (importer.GetAnalysisType() == kStructuralAnalysis) {
        const std::vector<int> changes = importer.StepSsmoIds(s);
        if (!changes.empty()) {
            step.attributes.SetSsmoArray(StepNames::kChangeFrictionInStep, changes);
        }
    }
    const abrStepControls& controls = history.Steps()[static_cast<std::size_t>(s - 1)].Controls();
    if (controls.line != 0) {
        step.attributes.SetInteger(StepNames::kControlParametersInStep,
                                   AddStepControls(importer, controls, s));
    }
    if (AsksForOutput(step)) {
        step.attributes.SetSsmo(StepNames::kOutputRequestInStep,
                                AddOutputRequest(importer, step, s));
    }
    if (history.StepConstraintCount(s) > 0) {
        step.attributes.SetBool(StepNames::kOpboundary, history.ConstraintIsOpNew(s, 1));
    }
    if (history.StepLoadCount(s) > 0) {
        step.attributes.SetBool(StepNames::kOpload, history.LoadIsOpNew(s, 1));
    }
    steps.Add(name, kStepTypeTexts[static_cast<int>(step.type)], step.attributes);
    imported.entry = steps.NumSteps() - 1;
    imported.type = step.type;
    return true;
}

}  // namespace

int UploadSteps(AbaqusImporter& importer, bool importLoads) {
    Solution& solution = *importer.model->GetActiveSolution();
    NameTheSolution(importer, solution);
    StepManager& steps = solution.GetStepManager();
    const int count = importer.history.StepCount();
    std::vector<ImportedStep> imported(static_cast<std::size_t>(count));
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    for (int s = 1; s <= count; ++s) {
        ImportedStep& step = imported[static_cast<std::size_t>(s - 1)];
        step.deckNumber = s;
        taken[static_cast<std::size_t>(s - 1)] = UploadStep(importer, steps, s, step);
        taken[static_cast<std::size_t>(s - 1)] ? importer.ledger.Send(ImportLedger::kSteps, 1)
                                               : importer.ledger.PassOver(ImportLedger::kSteps, 1);
    }
    importer.SettleLoadLines(taken);
    if (!importLoads) {
        return 0;
    }
    if (count == 0) {
        PlaceWithoutSteps(importer);
    } else {
        PlaceStepContents(importer, imported);
    }
    return 0;
}

}  // namespace PelmorOrvia
