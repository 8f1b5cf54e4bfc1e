/*
 * Reads one analysis step from the host's step object and writes its *STEP line and procedure
 * keyword with the data lines. readParameters comes first: it stores name and type, then branches
 * on the type to fill the increments, eigenvalue settings, output request and pre-load files that
 * the writers use later. Static data is shared by several step types through one array and a flag
 * for each value, so a blank field can be told from a number. The writers branch on the same step
 * type, and writeBuckle may still change the stored eigensolver.
 */
#include "export/history/abqStep.h"

#include <algorithm>
#include <cstring>

#include "export/deck/DeckLog.h"
#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

// The fixed output selections, used instead of the dialog when KESTI_ABAQUS_FIL_RESULTS_ALL is
// exactly "YES".
enum FixedSelection { kThermalSelection, kStructuralSelection, kFrequencySelection };

// The analysis type code of a thermal analysis.
constexpr int kThermalAnalysis = 1;

// The comparison is exact, so an unset variable or "yes" leaves the output choice to the step's
// own requests.
bool fixedOutputs() {
    const char* value = HostServices::GetEnv("KESTI_ABAQUS_FIL_RESULTS_ALL");
    return value != nullptr && std::strcmp(value, "YES") == 0;
}

// The "Unstable Problem Method" codes.
const char* unstableMethodOf(int code) {
    static const char* const kMethods[] = {"None", "RIKS", "STABILIZE"};
    return code >= 0 && code <= 2 ? kMethods[code] : "NOT DEFINED";
}

// The "Pre-Load Type" codes: the file attribute and the result code it is opened with.
struct PreloadFile {
    int type;
    const char* attribute;
    int resultCode;
};
// The type and the result code do not run in parallel: type 2 opens its file with code 4, and type
// 4 with code 2.
constexpr PreloadFile kPreloadFiles[] = {
    {1, StepNames::kPreLoadResultsFile, 1},
    {2, StepNames::kOrviaThermalPreLoadResultsFile, 4},
    {3, StepNames::kAbaqusPreLoadResultsFile, 3},
    {4, StepNames::kAnsysPreLoadResultsFile, 2},
};

// The position in a list is the index in staticData. The first four entries of both lists are the
// initial, total, minimum and maximum values, which is why writeStaticDataLine can treat them
// alike.
const std::vector<const char*> kArcLengthNames = {
    StepNames::kInitDeltaL,   StepNames::kTotalL,    StepNames::kMinDeltaL,
    StepNames::kMaxDeltaL,    StepNames::kMaxLamuda, StepNames::kNodeMonitored,
    StepNames::kDofMonitored, StepNames::kTotalDelta};
const std::vector<const char*> kTimeNames = {StepNames::kInitDeltaT, StepNames::kTotalT,
                                             StepNames::kMinDeltaT, StepNames::kMaxDeltaT};

// The H is accepted in the last place, as in C3D8RH, or in the one before it, as in C3D8HT.
bool isHybridType(const std::string& type) {
    const std::size_t n = type.size();
    return (n >= 1 && type[n - 1] == 'H') || (n >= 2 && type[n - 2] == 'H');
}

}  // namespace

// The step object is not read here; name, type and parameters stay unread until readParameters is
// called. The model is kept as a plain pointer and must outlive the step.
abqStep::abqStep(FeModel* model, const StepProxy&, int stepNumber, int numSteps, int analysisType,
                 bool elementsReversed)
    : numSteps(numSteps),
      stepNumber(stepNumber),
      analysisType(analysisType),
      outputRequest(analysisType),
      model(model),
      elementsReversed(elementsReversed) {}

// Entries keep the order of the calls, and a repeated load id gives a second entry.
void abqStep::addElementRemoval(int loadId, bool remove) {
    elementRemovals.entries.push_back({loadId, remove});
    elementRemovals.hasChanges = true;
}

void abqStep::addContactChange(int loadId, bool remove) {
    contactChanges.entries.push_back({loadId, remove});
    contactChanges.hasChanges = true;
}

// ---- Reading ----

int abqStep::readParameters(StepProxy& step, wabDeck& deck) {
    // The deck is known to the step just while it reads. The local guard clears the pointer when
    // the method is left, also by an exception, so it cannot point at a deck that is gone.
    readingFor = &deck;
    struct Done {
        wabDeck*& reading;
        ~Done() { reading = nullptr; }
    } done{readingFor};
    name = step.GetName();
    // The type must be stored before the branches below, since readHeatTransfer and the structural
    // branches test it.
    stepType = step.GetType();
    if (heatTransfer()) {
        readHeatTransfer(step);
        // Its output request holds the thermal variables, whatever the solution's type.
        outputRequest.analysisType = structural() ? kThermalAnalysis : analysisType;
        if (fixedOutputs()) {
            selectFixedOutputs(kThermalSelection, false);
        } else {
            readOutputRequests(step, SsmoTypes::kAbaqusThermalOutputRequests);
        }
    } else {
        // Zero means no limit was given, and writeStepLine then leaves INC out. readGeneral and
        // readFrequency may replace it.
        maxIncrements = 0;
        // A perturbation step counts as one by its type, buckling and frequency steps by their own
        // flag, and a general step does not whatever its attributes say.
        perturbation =
            stepType == kPerturbationStep ||
            ((stepType == kBucklingStep || stepType == kFrequencyStep) &&
             step.Has(StepNames::kPerturbation) && step.GetBool(StepNames::kPerturbation));
        // A type outside these four reads no parameters here, and writeProcedure writes no keyword
        // for it.
        if (stepType == kGeneralStep) {
            readGeneral(step);
        } else if (stepType == kPerturbationStep) {
            readStructuralOutputs(step, true);
            readStaticData(step, kTimeNames);
        } else if (stepType == kBucklingStep) {
            readBuckling(step);
        } else if (stepType == kFrequencyStep) {
            readFrequency(step);
        }
    }
    readPreloads(step);
    return 0;
}

// The host's heat-transfer step ("Steady State", transient too); another step type in a thermal
// solution keeps the plain steady-state procedure.
void abqStep::readHeatTransfer(StepProxy& step) {
    if (stepType != kHeatTransferStep) {
        return;
    }
    maxIncrements = step.Has(StepNames::kMaxNumberOfIncrements)
                        ? step.GetInteger(StepNames::kMaxNumberOfIncrements)
                        : 0;
    transient = step.Has(StepNames::kTransient) && step.GetBool(StepNames::kTransient);
    // A missing value and a blank one both end as kUnsetValue, and DELTMX is then left out of the
    // keyword.
    deltmx = step.Has(StepNames::kDeltmx) ? step.GetDouble(StepNames::kDeltmx, kUnsetValue)
                                          : kUnsetValue;
    fixedIncrements =
        step.Has(StepNames::kFixedIncrements) && step.GetBool(StepNames::kFixedIncrements);
    readStaticData(step, kTimeNames);
}

void abqStep::readGeneral(StepProxy& step) {
    if (step.Has(StepNames::kMaxNumberOfIncrements)) {
        maxIncrements = step.GetInteger(StepNames::kMaxNumberOfIncrements);
    }
    if (step.Has(StepNames::kNonlinearGeometry)) {
        nlgeom = step.GetBool(StepNames::kNonlinearGeometry);
    }
    // A method code outside the three the host has is an answer no step gives: named.
    const int unstable =
        step.Has(StepNames::kUnstableProblemMethod)
            ? NotedHostCode(step.GetInteger(StepNames::kUnstableProblemMethod), 0, 2,
                            [] { return std::string("the unstable-problem method of a step"); })
            : 0;
    // The method is kept as text because the writers compare it with "RIKS" and "STABILIZE";
    // "None" and "NOT DEFINED" match neither and give a plain static step.
    setUnstableMethod(unstableMethodOf(unstable));
    if (step.Has(StepNames::kStabilizeFactor)) {
        stabilizeFactor = step.GetDouble(StepNames::kStabilizeFactor, kUnsetValue);
    }
    fixedIncrements =
        step.Has(StepNames::kFixedIncrements) && step.GetBool(StepNames::kFixedIncrements);
    readStructuralOutputs(step, false);
    // Codes 0 and 2 step in time and read four values; code 1, RIKS, reads the eight arc-length
    // ones.
    readStaticData(step, unstable != 0 && unstable != 2 ? kArcLengthNames : kTimeNames);
}

// Method 0 is SUBSPACE and method 1 is LANCZOS, and each looks up its mode generation under a
// different attribute. Mode 0 asks for a number of modes, mode 1 for an eigenvalue range too,
// where SUBSPACE takes just an upper bound. The four cases exclude each other; a combination
// outside them leaves solver, generation and bounds as they were.
void abqStep::readBuckling(StepProxy& step) {
    // The method is read anew by every case, with no presence test.
    const auto method = [&step] { return step.GetInteger(StepNames::kEigenValueExtractionMethod); };
    const auto mode = [&step](const char* attribute, int value) {
        return step.Has(attribute) && step.GetInteger(attribute) == value;
    };
    if (method() == 0 && mode(StepNames::kModeGenerationSubspace, 0)) {
        setEigenSolver(kSubspace);
        setModeGeneration(kModesOnly);
        numModes = step.GetInteger(StepNames::kNBModes);
    }
    if (method() == 0 && mode(StepNames::kModeGenerationSubspace, 1)) {
        setEigenSolver(kSubspace);
        setModeGeneration(kModesEigenvalueRange);
        numModes = step.GetInteger(StepNames::kNBModes);
        upperFrequency = step.GetDouble(StepNames::kUpperFreqSubspace, kUnsetValue);
    }
    if (method() == 1 && mode(StepNames::kModeGeneration, 0)) {
        setEigenSolver(kLanczos);
        setModeGeneration(kModesOnly);
        numModes = step.GetInteger(StepNames::kNBModes);
    }
    if (method() == 1 && mode(StepNames::kModeGeneration, 1)) {
        setEigenSolver(kLanczos);
        setModeGeneration(kModesEigenvalueRange);
        numModes = step.GetInteger(StepNames::kNBModes);
        lowerFrequency = step.GetDouble(StepNames::kLowerFreq, kUnsetValue);
        upperFrequency = step.GetDouble(StepNames::kUpperFreq, kUnsetValue);
    }
    readStructuralOutputs(step, true);
}

void abqStep::readFrequency(StepProxy& step) {
    if (step.Has(StepNames::kMaxNumberOfIncrements)) {
        maxIncrements = step.GetInteger(StepNames::kMaxNumberOfIncrements);
    }
    if (step.Has(StepNames::kEigenValueExtractionMethod)) {
        // Code 0 is SUBSPACE and any other code counts as LANCZOS. Without the attribute the
        // solver keeps its earlier value.
        setEigenSolver(step.GetInteger(StepNames::kEigenValueExtractionMethod) == 0 ? kSubspace
                                                                                    : kLanczos);
    }
    if (step.Has(StepNames::kModeGeneration)) {
        static const char* const kModes[] = {kModesOnly, kModesFrequency};
        const int code = step.GetInteger(StepNames::kModeGeneration);
        setModeGeneration(code == 0 || code == 1 ? kModes[code] : "FREQUENCY ONLY");
        // The mode count and both bounds are read together with the generation code, so a step
        // without that attribute keeps the values it had.
        numModes = step.GetInteger(StepNames::kNBModes);
        lowerFrequency = step.GetDouble(StepNames::kLowerFreq, kUnsetValue);
        upperFrequency = step.GetDouble(StepNames::kUpperFreq, kUnsetValue);
    }
    static const char* const kNormalizations[] = {"DISPLACEMENT", "MASS", "NOT DEFINED"};
    const int code = step.Has(StepNames::kNormalizationMethod)
                         ? step.GetInteger(StepNames::kNormalizationMethod)
                         : 0;
    // A missing code counts as 0, DISPLACEMENT. Of these names, "MASS" is the one that
    // writeFrequency turns into a keyword parameter.
    setNormalization(code >= 0 && code <= 2 ? kNormalizations[code] : "DISPLACEMENT");
    if (fixedOutputs()) {
        selectFixedOutputs(kFrequencySelection, false);
    } else {
        readOutputRequests(step, SsmoTypes::kAbaqusStructuralOutputRequests);
    }
}

// The section point flag matters for the fixed selection alone; requests read from the step do not
// use it.
void abqStep::readStructuralOutputs(StepProxy& step, bool sectionPointFlag) {
    if (fixedOutputs()) {
        selectFixedOutputs(kStructuralSelection, sectionPointFlag);
    } else {
        readOutputRequests(step, SsmoTypes::kAbaqusStructuralOutputRequests);
    }
}

void abqStep::readStaticData(StepProxy& step, const std::vector<const char*>& names) {
    bool anySet = false;
    bool anyAbove = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool has = step.Has(names[i]);
        // Absent and blank both store kUnsetValue and clear the flag. With 0.1, 1, a blank and an
        // absent value, the flags are true, true, false, false, and the data line later leaves
        // fields 3 and 4 empty.
        staticData[i] = has ? step.GetDouble(names[i], kUnsetValue) : kUnsetValue;
        staticDataSet[i] = has && staticData[i] != kUnsetValue;
        anySet = anySet || staticDataSet[i];
        // The second test keeps out a line of zeros: 0, 0, 0, 0 are all set, yet none is above
        // 1e-10, so no data line is written.
        anyAbove = anyAbove || staticData[i] > 1e-10;
    }
    // Unset values (-777777) never count on their own; all values at or below 1e-10 give none.
    staticDataPresent = anySet && anyAbove;
}

void abqStep::readPreloads(StepProxy& step) {
    // Both flags are cleared first, so an early return or a failed open leaves no pre-load marked
    // as present.
    hasPreloadTemperature = false;
    hasPreloadForce = false;
    if (!step.Has(StepNames::kPreLoadType)) {
        return;
    }
    const int type = step.GetInteger(StepNames::kPreLoadType);
    const auto file = std::find_if(std::begin(kPreloadFiles), std::end(kPreloadFiles),
                                   [type](const PreloadFile& row) { return row.type == type; });
    // A type without a row in the table opens no temperature file, but the force pre-load below is
    // still tried.
    if (file != std::end(kPreloadFiles)) {
        int error = 0;
        preloadTemperature =
            model->OpenResultFile(step.GetFileName(file->attribute), file->resultCode, error);
        // A failed open is logged and the step goes on. The stored handle is assigned either way,
        // so the flag tells whether it may be used.
        if (error != 0) {
            logDeckWarning("Error occured during result file access for pre-load temperature.");
        } else {
            hasPreloadTemperature = true;
        }
    }
    if (step.Has(StepNames::kForcePreLoadType) &&
        step.GetInteger(StepNames::kForcePreLoadType) == 1) {
        int error = 0;
        preloadForce = model->OpenResultFile(
            step.GetFileName(StepNames::kOrviaFlowPreLoadResultsFile), 5, error);
        if (error != 0) {
            logDeckWarning("Error occured during result file access for pre-load force.");
        } else {
            hasPreloadForce = true;
        }
    }
}

void abqStep::selectFixedOutputs(int selection, bool sectionPointFlag) {
    using R = abqOutputRequest;
    struct Row {
        int selection;
        int sectionPoints;  // -1 any count, 0 none, 1 some
        std::vector<R::Key> on;
    };
    // Structural output depends on the section point count: with 0 the row with RF, E and ELEN
    // applies, with 4 the row with SF, TSHR, CFAILURE and SE. Thermal and frequency rows carry -1
    // and match any count.
    static const Row kRows[] = {
        {kThermalSelection, -1, {R::NT, R::HFL, R::RFL}},
        {kStructuralSelection, 0, {R::U, R::RF, R::S, R::E, R::ELEN}},
        {kStructuralSelection, 1, {R::U, R::SF, R::S, R::TSHR, R::CFAILURE, R::SE}},
        {kFrequencySelection, -1, {R::U, R::RF, R::S, R::E}},
    };
    const int some = sectionPointCount != 0 ? 1 : 0;
    for (const Row& row : kRows) {
        if (row.selection == selection && (row.sectionPoints < 0 || row.sectionPoints == some)) {
            for (R::Key key : row.on) {
                outputRequest.setKey(key, true);
            }
        }
    }
    outputRequest.defined = 1;
    outputRequest.position = R::kNodes;
    if (selection == kStructuralSelection && some == 0) {
        outputRequest.setKey(R::MISESMAX, false);
    }
    if (selection == kStructuralSelection && some == 1) {
        outputRequest.sectionPoints = sectionPointFlag ? 1 : 0;
    }
    // A frequency selection leaves the odb, fil and dat switches as they stand; the other two turn
    // on fil alone.
    if (selection != kFrequencySelection) {
        outputRequest.odb = 0;
        outputRequest.fil = 1;
        outputRequest.dat = 0;
    }
}

bool abqStep::hasHybridElements() const {
    const std::string* previous = nullptr;
    for (GlobalElementIterator it(&model->GetElemManager()); !it.Done(); it.Next()) {
        const std::string& type = it.GetElementType();
        // Neighbouring elements mostly share a type, so a type equal to the last one tested is
        // skipped. A type that comes back after another is tested again, which costs time but does
        // not change the answer.
        if (previous != nullptr && type == *previous) {
            continue;
        }
        if (isHybridType(type)) {
            return true;
        }
        previous = &type;
    }
    return false;
}

// ---- Writing ----

int abqStep::writeStepLine(wabDeck& deck) {
    deck.writeText("*STEP");
    if (maxIncrements > 0) {
        deck.writeText(", INC=").writeInt(maxIncrements);
    }
    if (!heatTransfer()) {
        // RIKS brings NLGEOM=YES even when the step's own flag is off.
        if (nlgeom || unstableMethod == "RIKS") {
            deck.writeText(", NLGEOM=YES");
        }
        if (perturbation) {
            deck.writeText(", PERTURBATION");
        }
    }
    // The test uses the name as the host gave it, before makeDeckSafe changes the copy.
    const bool named = readsAsName(name);
    std::string safeName = name;
    makeDeckSafe(safeName);
    if (named) {
        // Steps that read alike ("Step 1", "STEP1") are kept apart as other deck names are.
        safeName = deckNameBook(deck, DeckNameSpace::kSteps)
                       .claim("step:" + std::to_string(stepNumber), safeName, false);
        deck.writeText(", NAME=").writeString(safeName);
    }
    deck.writeText("\n");
    if (named) {
        // The name appears a second time as the heading line that Abaqus allows below *STEP.
        deck.writeString(safeName).writeText("\n");
    }
    return 0;
}

int abqStep::writeProcedure(wabDeck& deck) {
    if (heatTransfer()) {
        deck.writeText(transient ? "*HEAT TRANSFER" : "*HEAT TRANSFER, STEADY STATE");
        if (!IsUnsetValue(deltmx)) {
            deck.writeText(", DELTMX=").writeReal(deltmx);
        }
        if (fixedIncrements) {
            deck.writeText(", DIRECT");
        }
        deck.writeText("\n");
        writeStaticDataLine(deck);
    } else if (stepType == kGeneralStep) {
        deck.writeText("*STATIC");
        // RIKS is written on the last step alone. An earlier step with this method becomes a plain
        // *STATIC, still followed by the first four arc-length values.
        if (unstableMethod == "RIKS" && stepNumber == numSteps) {
            deck.writeText(", RIKS");
        } else if (unstableMethod == "STABILIZE") {
            deck.writeText(", STABILIZE=").writeReal(stabilizeFactor);
        }
        // DIRECT is held back for the RIKS method on every step, including those where the RIKS
        // parameter itself was not written.
        if (fixedIncrements && unstableMethod != "RIKS") {
            deck.writeText(", DIRECT");
        }
        deck.writeText("\n");
        writeStaticDataLine(deck);
    } else if (stepType == kPerturbationStep) {
        deck.writeText("*STATIC\n");
        writeStaticDataLine(deck);
    } else if (stepType == kBucklingStep) {
        writeBuckle(deck);
    } else if (stepType == kFrequencyStep) {
        writeFrequency(deck);
    }
    return 0;
}

void abqStep::writeStaticDataLine(wabDeck& deck) {
    if (!staticDataPresent) {
        return;
    }
    // Only the first four values, also when eight were read.
    for (int i = 0; i < 4; ++i) {
        // An unset value still gets its separator, so later values keep their field: with just the
        // second value set to 1, the line has an empty field, then 1, then two empty fields.
        if (staticDataSet[i]) {
            deck.writeReal(staticData[i]);
        }
        deck.writeText(i < 3 ? "," : "\n");
    }
}

void abqStep::writeBuckle(wabDeck& deck) {
    // This must come before the keyword, which names the solver, and before the data line, whose
    // fields depend on it. The element walk runs for LANCZOS alone, and the switch to SUBSPACE
    // stays in the step afterwards.
    if (eigenSolver == kLanczos && hasHybridElements()) {
        logDeckWarning("\n*** WARNING ***");
        logDeckWarning("   Abaqus does not support hybrid element type with LANCZOS eigensolver.");
        logDeckWarning("   The exporter is swithiching to SUBSPACE eigensolver.");
        setEigenSolver(kSubspace);
    }
    deck.writeText("*BUCKLE, EIGENSOLVER=").writeString(eigenSolver).writeText("\n");
    const bool range = modeGeneration == kModesEigenvalueRange;
    // With any other mode generation the keyword stands without a data line.
    if (modeGeneration != kModesOnly && !range) {
        return;
    }
    if (eigenSolver != kSubspace && eigenSolver != kLanczos) {
        return;
    }
    deck.writeText(" ").writeInt(numModes).writeText(",");
    // SUBSPACE has no lower bound field. For 5 modes between 1 and 50, LANCZOS gets the fields 5,
    // 1, 50, and SUBSPACE gets 5, 50, also after the switch above.
    if (range && eigenSolver == kLanczos) {
        deck.writeReal(lowerFrequency).writeText(",");
    }
    if (range) {
        deck.writeReal(upperFrequency).writeText(",");
    }
    deck.writeText("\n");
}

void abqStep::writeFrequency(wabDeck& deck) {
    deck.writeText("*FREQUENCY, EIGENSOLVER=").writeString(eigenSolver);
    if (normalization == "MASS") {
        deck.writeText(", NORMALIZATION=").writeText("MASS");
    }
    deck.writeText("\n");
    // SUBSPACE reads the largest frequency of interest in field 2 (field 3 is its shift), LANCZOS
    // the smallest and the largest in fields 2 and 3.
    const bool subspace = eigenSolver == kSubspace;
    deck.writeText(" ").writeInt(numModes).writeText(",");
    if (modeGeneration == kModesOnly) {
        // the count alone
    } else if (modeGeneration == kModesFrequency || subspace) {
        if (!subspace) {
            deck.writeReal(lowerFrequency).writeText(",");
        }
        deck.writeReal(upperFrequency).writeText(",");
    } else {
        // LANCZOS with any other generation text lands here; the fields are the same as above and
        // just the blanks differ.
        deck.writeText(" ").writeReal(lowerFrequency).writeText(", ");
        deck.writeReal(upperFrequency).writeText(",");
    }
    deck.writeText("\n");
}

}  // namespace PelmorOrvia
