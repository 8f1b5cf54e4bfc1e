#include "check/solution/AbaqusSolutionChecker.h"

#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kNonlinearGeometry = "Nonlinear Geometry";

}  // namespace

bool AbaqusSolutionChecker::NoStepHasNonlinearGeometry() const {
    Solution* solution = GetFeModel().GetActiveSolution();
    if (solution == nullptr) {
        return true;
    }
    StepManager& steps = solution->GetStepManager();
    for (AttAccessProxy<StepManager> step(&steps); step.GetIndex() < steps.NumSteps(); ++step) {
        const int at = step.GetIndex();
        const bool present = steps.cache(at, 0).Has(kNonlinearGeometry) ||
                             steps.orviapt(kNonlinearGeometry, at) != nullptr;
        if (present && step.GetBool(kNonlinearGeometry)) {
            return false;
        }
    }
    return true;
}

}  // namespace PelmorOrvia
