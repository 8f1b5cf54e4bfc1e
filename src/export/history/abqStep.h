#pragma once

#include <array>
#include <string>
#include <vector>

#include "export/output/abqOutputRequest.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/solution/ResultAccess.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The record of one analysis step as the history writer needs it: name and type, procedure
// parameters, output requests, pre-load result files, export flags, and the contact-pair and
// element-removal changes worked out across steps.
//
// Life: the history writer makes one per step, sets the output request's contactCount and
// sectionPointCount, calls readParameters once, sets exportLoads/exportConstraints, adds the
// changes, has the step written (wabFormat or wabFormatOutputsOnly) and destroys it.
//
// Step types, range modes and eigensolvers are the texts of the tables below, compared exactly.
// Codes outside them are not errors: unknown step types write no procedure, unknown unstable
// codes store "NOT DEFINED". The analysis type codes 0 and 2 are structural, every other code
// thermal ("*HEAT TRANSFER", thermal output requests). A heat-transfer step is steady state
// unless its "Transient" says otherwise, and carries its DELTMX, its increments as a data line
// and its INC as the host step gives them.
//
// Failures: a getter on an attribute the step lacks throws the attribute error; buckling steps
// read "Eigen Value Extraction Method" (and then "NBModes", the frequencies) without a presence
// test. A pre-load result file that cannot be opened is logged and leaves that pre-load off.
class abqStep {
  public:
    using StepProxy = AttAccessProxy<StepManager>;

    // One change of an element-removal or contact object: remove true takes it out in this step,
    // false brings it back.
    struct Change {
        int id;
        bool remove;
        bool operator==(const Change& other) const {
            return id == other.id && remove == other.remove;
        }
    };
    struct ChangeList {
        bool hasChanges = false;
        std::vector<Change> entries;
    };

    static constexpr const char* kGeneralStep = StepTypes::kGeneralAnalysisStep;
    static constexpr const char* kPerturbationStep =
        StepTypes::kLinearPerturbationStaticAnalysisStep;
    static constexpr const char* kBucklingStep = StepTypes::kEigenvalueBucklingStep;
    static constexpr const char* kFrequencyStep = StepTypes::kNaturalFrequencyExtractionStep;
    static constexpr const char* kHeatTransferStep = StepTypes::kSteadyState;
    static constexpr const char* kModesOnly = "MODES ONLY";
    static constexpr const char* kModesFrequency = "MODES/FREQUENCY";
    static constexpr const char* kModesEigenvalueRange = "MODES/EIGENVALUE RANGE";
    static constexpr const char* kSubspace = "SUBSPACE";
    static constexpr const char* kLanczos = "LANCZOS";

    // The step proxy is not used here; readParameters reads the step.
    abqStep(FeModel* model, const StepProxy& step, int stepNumber, int numSteps, int analysisType,
            bool elementsReversed);
    abqStep(const abqStep&) = delete;
    abqStep& operator=(const abqStep&) = delete;

    std::string getName() const { return name; }
    std::string getStepType() const { return stepType; }
    std::string getUnstableMethod() const { return unstableMethod; }
    std::string getEigenSolver() const { return eigenSolver; }
    std::string getModeGeneration() const { return modeGeneration; }
    std::string getNormalization() const { return normalization; }
    void setUnstableMethod(std::string text) { unstableMethod = std::move(text); }
    void setEigenSolver(std::string text) { eigenSolver = std::move(text); }
    void setModeGeneration(std::string text) { modeGeneration = std::move(text); }
    void setNormalization(std::string text) { normalization = std::move(text); }

    void addElementRemoval(int loadId, bool remove);
    void addContactChange(int loadId, bool remove);

    // Fills the record from the host step's attributes; region names are the deck's (made names
    // go to its book). 0.
    int readParameters(StepProxy& step, wabDeck& deck);
    // The output request dialog object of the step ("abaqus structural output requests" or
    // "abaqus thermal output requests"), during readParameters. 0.
    int readOutputRequests(StepProxy& step, const char* dialogTypeName);
    // Some element type of the model ends in 'H' or has 'H' before its last character.
    bool hasHybridElements() const;

    // "*STEP" with its parameters, and the title line. 0.
    int writeStepLine(wabDeck& deck);
    // The procedure keyword and its data line; may switch a buckling step with hybrid elements
    // from LANCZOS to SUBSPACE. 0.
    int writeProcedure(wabDeck& deck);

    // The step block from "*STEP" to "*END STEP". 0.
    int wabFormat(StepProxy& step, int sectionPointCount, wabDeck& deck);
    // Step line, procedure, output requests, model and friction changes, "*END STEP". 0.
    int wabFormatOutputsOnly(int sectionPointCount, wabDeck& deck);

    // "*MODEL CHANGE" blocks of the element removals, then of the contact pairs. 0.
    int writeModelChanges(wabDeck& deck);
    // "*CHANGE FRICTION" blocks of the step, one for each interaction the contact writer wrote
    // for the change's parameter object (wabDeck::interactionsOfParameters), under the name it
    // wrote. A change whose parameter object serves no structural contact of the step, or was
    // written as no interaction, is left out as a skipped item ("friction change"). 0.
    int writeChangeFriction(wabDeck& deck);
    // Appends to names the names of the step's structural contact objects whose
    // "contact pair ssmo" is the "contact pair param" object pairParameterId.
    void findContactInteractions(std::vector<std::string>& names, int pairParameterId);

    int numSteps;
    int stepNumber;
    int analysisType;
    std::string name;
    std::string stepType = kGeneralStep;
    int maxIncrements = 0;
    bool nlgeom = false;
    // A frequency or buckling step about the preloaded state ("Perturbation").
    bool perturbation = false;
    std::string unstableMethod = "NONE";
    double stabilizeFactor = 0.0;
    // A static or heat-transfer step of fixed increments (DIRECT).
    bool fixedIncrements = false;
    std::string eigenSolver = kLanczos;
    // Mixed case on purpose: the constructor's value equals none of the range names.
    std::string modeGeneration = "Modes Only";
    int numModes = 0;
    double lowerFrequency = 0.0;
    double upperFrequency = 0.0;
    std::string normalization = "DISPLACEMENT";
    // A heat-transfer step: transient or steady state, and its DELTMX (unset when not given).
    bool transient = false;
    double deltmx = kUnsetValue;
    abqOutputRequest outputRequest;
    FeModel* model;
    ResultAccess preloadTemperature;
    ResultAccess preloadForce;
    bool elementsReversed;
    bool hasPreloadTemperature = false;
    bool hasPreloadForce = false;
    bool staticDataPresent = false;
    std::array<bool, 8> staticDataSet{};
    std::array<double, 8> staticData{};
    int sectionPointCount = 0;
    bool exportLoads = true;
    bool exportConstraints = true;
    ChangeList elementRemovals;
    ChangeList contactChanges;

  private:
    bool structural() const { return analysisType == 0 || analysisType == 2; }
    // A step of a thermal analysis, or a heat-transfer step of a structural one (the importer
    // makes one of a *HEAT TRANSFER step over structural elements).
    bool heatTransfer() const { return !structural() || stepType == kHeatTransferStep; }
    void readHeatTransfer(StepProxy& step);
    void readGeneral(StepProxy& step);
    void readBuckling(StepProxy& step);
    void readFrequency(StepProxy& step);
    void readStructuralOutputs(StepProxy& step, bool sectionPointFlag);
    void readStaticData(StepProxy& step, const std::vector<const char*>& names);
    void readPreloads(StepProxy& step);
    void selectFixedOutputs(int selection, bool sectionPointFlag);
    void writeStaticDataLine(wabDeck& deck);
    void writeBuckle(wabDeck& deck);
    void writeFrequency(wabDeck& deck);
    void writePreloadTemperatures(wabDeck& deck);
    void writePreloadForces(wabDeck& deck);
    void writeConstraintsAndLoads(StepProxy& step, wabDeck& deck);
    void writeOutputRequests(int sectionPointCount, wabDeck& deck, bool withDebugLines);

    // The deck readParameters reads for (its made names), null outside it.
    wabDeck* readingFor = nullptr;
};

}  // namespace PelmorOrvia
