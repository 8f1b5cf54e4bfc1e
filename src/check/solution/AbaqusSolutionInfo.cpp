/*
 * Builds the Abaqus step list once, in the constructor, so steps added to the solution later do
 * not reach it. Heat transfer and axisymmetry belong to the whole solution; they are worked out
 * before the loop and handed to each entry, which reads its own options as it is made.
 */
#include "check/solution/AbaqusSolutionInfo.h"

#include <memory>

#include "check/solution/DefaultStepInfo.h"
#include "check/solution/FrequencyPerturbationStepInfo.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {
namespace ModelCheck {

AbaqusSolutionInfo::AbaqusSolutionInfo(Solution* solution) : SolutionInfo(solution) {
    // The virtual IsHeatTransfer is called during construction, so this class's version runs even
    // when the object being made is of a derived class.
    BuildStepInfos();
}

AbaqusSolutionInfo::~AbaqusSolutionInfo() = default;

bool AbaqusSolutionInfo::IsHeatTransfer() const {
    return GetSolution() != nullptr &&
           GetSolution()->GetDescription() == "Uncoupled Heat Transfer Analysis";
}

void AbaqusSolutionInfo::BuildStepInfos() {
    SetConstraintsState(kStateNotApplicable);
    SetEnforcedDisplacementState(kStateNotApplicable);
    // The null test has to come first, since the step count is read through the solution.
    if (GetSolution() == nullptr || GetSolution()->GetStepManager().NumSteps() == 0) {
        SetStepsState(kStateNo);
        return;
    }
    StepManager& steps = GetSolution()->GetStepManager();
    const bool heatTransfer = IsHeatTransfer();
    const bool axisymmetric = IsAxisymmetric();
    StepInfos infos;
    for (AttAccessProxy<StepManager> step(&steps); step.GetIndex() < steps.NumSteps(); ++step) {
        if (step.GetType() == StepTypes::kNaturalFrequencyExtractionStep) {
            infos.push_back(
                std::make_shared<FrequencyPerturbationStepInfo>(step, heatTransfer, axisymmetric));
        } else {
            infos.push_back(std::make_shared<DefaultStepInfo>(step, heatTransfer, axisymmetric));
        }
    }
    SetStepsState(kStateYes);
    SetStepInfos(std::move(infos));
}

}  // namespace ModelCheck
}  // namespace PelmorOrvia
