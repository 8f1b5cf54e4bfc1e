/*
 * Supplies the Abaqus answers to the questions the generic utilities leave open, mostly by exact
 * or partial comparison of type texts. The step type alone selects the requirements; the solution
 * description is ignored throughout. Initialize adds a pass over the LBCs kept on the solution
 * itself, then hands over to the base scan, both writing to the same findings.
 */
#include "check/utils/AbaqusCheckerUtils.h"

#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {

namespace {

struct StepRequirement {
    const char* stepType;
    int loadLevel;
    int constraintLevel;
};

constexpr StepRequirement kStepRequirements[] = {
    {StepTypes::kGeneralAnalysisStep, 2, 2},
    {StepTypes::kEigenvalueBucklingStep, 2, 2},
    {StepTypes::kSteadyState, 2, 2},
    {StepTypes::kLinearPerturbationStaticAnalysisStep, 2, 0},
    {StepTypes::kNaturalFrequencyExtractionStep, 0, 2},
};

}  // namespace

void AbaqusCheckerUtils::Initialize(FeModel& model) {
    if (Solution* solution = model.GetActiveSolution()) {
        LbcManager& lbcs = solution->GetLbcManager();
        // The flag is tested before each LBC is read, so a finding already made skips the rest of
        // the pass.
        for (AttAccessProxy<LbcManager> lbc(&lbcs);
             !HasEnforcedDisplacement() && lbc.GetIndex() < lbcs.NumLbcs(); ++lbc) {
            if (!lbc.IsNotApplied() &&
                IsEnforcedDisplacement(lbc.GetNeutralName(), lbc.GetCard())) {
                SetHasEnforcedDisplacement();
            }
        }
    }
    CheckerUtils::Initialize(model);
}

bool AbaqusCheckerUtils::IsStaticSolution(const std::string&) const {
    return true;
}

bool AbaqusCheckerUtils::IsDynamicSolution(const std::string&) const {
    return false;
}

bool AbaqusCheckerUtils::IsOtherSolutionKind(const std::string&) const {
    return false;
}

void AbaqusCheckerUtils::GetStepRequirements(const std::string&, const std::string& stepType,
                                             int& loadLevel, int& constraintLevel) const {
    // Zeroing first means both outputs are written even when no row matches.
    loadLevel = 0;
    constraintLevel = 0;
    for (const StepRequirement& row : kStepRequirements) {
        if (stepType == row.stepType) {
            loadLevel = row.loadLevel;
            constraintLevel = row.constraintLevel;
            return;
        }
    }
}

bool AbaqusCheckerUtils::IsSolidCollector(const std::string& type) const {
    // The exclusion comes first because a text holding both "Continuum Shell" and "Hex" would pass
    // the base test.
    return !IsContinuumShell(type) && CheckerUtils::IsSolidCollector(type);
}

bool AbaqusCheckerUtils::IsBoltPreLoadForce(const std::string& neutralName) const {
    return neutralName == LbcTypes::kAbaqus1DBoltPreLoadForce;
}

bool AbaqusCheckerUtils::IsContinuumShell(const std::string& type) {
    return type.find("Continuum Shell") != std::string::npos;
}

}  // namespace PelmorOrvia
