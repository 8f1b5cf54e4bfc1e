#pragma once

#include <string>

#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {
namespace ModelCheck {

// The answers of a step information: not known yet, yes, no, or not asked of this kind of step.
constexpr int kStateUnknown = -2;
constexpr int kStateYes = 1;
constexpr int kStateNo = -1;
constexpr int kStateNotApplicable = 0;

// What the solution checker needs to know about one step of the checked solution: whether it
// applies loads (category 0), constraints (category 1) and an enforced displacement, each a
// tri-state (kStateUnknown, kStateYes, kStateNo, kStateNotApplicable). Only applied LBCs count.
// A derived class decides when each answer is worked out; the step handle stays on the
// solution's StepManager, which must outlive the information. Held by shared ownership: the
// solution information's list and every copy of it share the objects.
class StepInfo {
  public:
    StepInfo(const AttAccessProxy<StepManager>& step, bool heatTransfer, bool axisymmetric);
    virtual ~StepInfo();
    StepInfo(const StepInfo&) = delete;
    StepInfo& operator=(const StepInfo&) = delete;

    virtual bool HasEnforcedDisplacement() = 0;

    int LoadsState() const { return loadsState; }
    int ConstraintsState() const { return constraintsState; }
    int EnforcedDisplacementState() const { return enforcedDisplacementState; }
    void SetLoadsState(int state) { loadsState = state; }
    void SetConstraintsState(int state) { constraintsState = state; }
    void SetEnforcedDisplacementState(int state) { enforcedDisplacementState = state; }

    AttAccessProxy<StepManager> GetStep() const { return step; }
    std::string GetStepName() const { return step.GetName(); }
    // The solution is an uncoupled heat-transfer analysis.
    bool IsHeatTransfer() const { return heatTransfer; }
    bool IsAxisymmetric() const { return axisymmetric; }

  private:
    int loadsState = kStateUnknown;
    int constraintsState = kStateUnknown;
    int enforcedDisplacementState = kStateUnknown;
    AttAccessProxy<StepManager> step;
    bool heatTransfer;
    bool axisymmetric;
};

}  // namespace ModelCheck
}  // namespace PelmorOrvia
