#pragma once

// The names of the properties of the host's step records, as the host spells them, and the
// type names of those records. The module reads and writes these names; the in-memory host's
// schema (host/memhost/schema) declares them. A name spelt differently on one side is a value
// lost without a word, so both sides take it from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace Step {

inline constexpr const char* kAbaqusPreLoadResultsFile = "ABAQUS Pre-Load Results File";
inline constexpr const char* kAnsysPreLoadResultsFile = "ANSYS Pre-Load Results File";
inline constexpr const char* kChangeFrictionInStep = "change friction in step";
inline constexpr const char* kControlParametersInStep = "control parameters in step";
// A heat-transfer step: the largest temperature change an increment may make.
inline constexpr const char* kDeltmx = "DELTMX";
inline constexpr const char* kDofMonitored = "dofMonitored";
// A static or heat-transfer step whose increments are fixed: the initial increment throughout,
// no automatic control.
inline constexpr const char* kFixedIncrements = "Fixed Increments";
inline constexpr const char* kEigenValueExtractionMethod = "Eigen Value Extraction Method";
inline constexpr const char* kForcePreLoadType = "Force Pre-Load Type";
inline constexpr const char* kInitDeltaL = "initDeltaL";
inline constexpr const char* kInitDeltaT = "initDeltaT";
inline constexpr const char* kLowerFreq = "LowerFreq";
inline constexpr const char* kMaxDeltaL = "maxDeltaL";
inline constexpr const char* kMaxDeltaT = "maxDeltaT";
inline constexpr const char* kMaxLamuda = "maxLamuda";
inline constexpr const char* kMaxNumberOfIncrements = "Max Number of Increments";
inline constexpr const char* kMinDeltaL = "minDeltaL";
inline constexpr const char* kMinDeltaT = "minDeltaT";
inline constexpr const char* kModeGeneration = "Mode Generation";
inline constexpr const char* kModeGenerationSubspace = "Mode Generation Subspace";
inline constexpr const char* kNBModes = "NBModes";
inline constexpr const char* kNodeMonitored = "nodeMonitored";
inline constexpr const char* kNonlinearGeometry = "Nonlinear Geometry";
inline constexpr const char* kNormalizationMethod = "Normalization Method";
inline constexpr const char* kOpboundary = "OPBOUNDARY";
inline constexpr const char* kOpload = "OPLOAD";
inline constexpr const char* kOrviaFlowPreLoadResultsFile = "ORVIA FLOW Pre-Load Results File";
inline constexpr const char* kOrviaThermalPreLoadResultsFile =
    "ORVIA THERMAL Pre-Load Results File";
inline constexpr const char* kOutputRequestInStep = "output request in step";
// A frequency or buckling step taken about the state the general step before it left (the
// deck's *STEP, PERTURBATION), not about the unloaded structure.
inline constexpr const char* kPerturbation = "Perturbation";
inline constexpr const char* kPreLoadResultsFile = "Pre-Load Results File";
inline constexpr const char* kPreLoadType = "Pre-Load Type";
inline constexpr const char* kStabilizeFactor = "Stabilize Factor";
inline constexpr const char* kTotalDelta = "totalDelta";
inline constexpr const char* kTotalL = "totalL";
inline constexpr const char* kTotalT = "totalT";
// A heat-transfer step that is transient (not steady state).
inline constexpr const char* kTransient = "Transient";
inline constexpr const char* kUnstableProblemMethod = "Unstable Problem Method";
inline constexpr const char* kUpperFreq = "UpperFreq";
inline constexpr const char* kUpperFreqSubspace = "UpperFreq Subspace";
inline constexpr const char* kUserDefinedTextInStep = "User Defined Text in Step";

}  // namespace Step

namespace StepTypes {

inline constexpr const char* kEigenvalueBucklingStep = "Eigenvalue Buckling Step";
inline constexpr const char* kGeneralAnalysisStep = "General Analysis Step";
inline constexpr const char* kLinearPerturbationStaticAnalysisStep =
    "Linear Perturbation Static Analysis Step";
inline constexpr const char* kNaturalFrequencyExtractionStep = "Natural Frequency Extraction Step";
inline constexpr const char* kSteadyState = "Steady State";

}  // namespace StepTypes

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
