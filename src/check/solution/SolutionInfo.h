#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "check/solution/StepInfo.h"

namespace PelmorOrvia {

class Solution;

namespace ModelCheck {

// The checked solution (not owned) and the information of its steps, one entry per step in the
// order of the solution's StepManager. The steps state tells whether the solution has steps
// (kStateYes, kStateNo); the constraints and enforced-displacement states are kept for a kind of
// check that answers them at the solution level. All three start kStateUnknown. GetStepInfos
// hands out a copy of the list that shares the step objects.
class SolutionInfo {
  public:
    using StepInfos = std::vector<std::shared_ptr<StepInfo>>;

    explicit SolutionInfo(Solution* solution);
    virtual ~SolutionInfo();
    SolutionInfo(const SolutionInfo&) = delete;
    SolutionInfo& operator=(const SolutionInfo&) = delete;

    // The solution is an uncoupled heat-transfer analysis.
    virtual bool IsHeatTransfer() const = 0;

    Solution* GetSolution() const { return solution; }
    StepInfos GetStepInfos() const { return stepInfos; }
    void SetStepInfos(StepInfos infos) { stepInfos = std::move(infos); }
    // The solution's own answer; false without a solution.
    bool IsAxisymmetric() const;

    int StepsState() const { return stepsState; }
    int ConstraintsState() const { return constraintsState; }
    int EnforcedDisplacementState() const { return enforcedDisplacementState; }
    void SetStepsState(int state) { stepsState = state; }
    void SetConstraintsState(int state) { constraintsState = state; }
    void SetEnforcedDisplacementState(int state) { enforcedDisplacementState = state; }

  private:
    int stepsState = kStateUnknown;
    int constraintsState = kStateUnknown;
    int enforcedDisplacementState = kStateUnknown;
    Solution* solution;
    StepInfos stepInfos;
};

}  // namespace ModelCheck
}  // namespace PelmorOrvia
