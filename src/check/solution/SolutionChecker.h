#pragma once

#include <memory>
#include <string>

#include "check/solution/SolutionInfo.h"
#include "check/utils/Checker.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

class Solution;

// Checks the active solution and its steps: overlapping constraints, a solution without steps,
// steps without loads or constraints, and inconsistent pre-load settings. The check runs the
// Abaqus refinement; this class holds the generic rules and the generic order of Run:
//
//   1. overlapping constraints (WARNING at OverlappingConstraintsMessageLevel);
//   2. a dynamic solution: nothing more;
//   3. steps required but none defined (ERROR): nothing more;
//   4. each step: CheckStepLoads, then, for a step with a pre-load, the results-file and the
//      temperature pre-load rules. Without steps: CheckStepLoads once with a handle that
//      designates no step.
//
// A step handle is a cursor on the solution's StepManager; it designates a step when its index
// is below NumSteps. An LBC is applied unless IsNotApplied holds; categories are eLOAD,
// eCONSTRAINT, eSIMULATION_OBJECT.
//
// CheckStepLoads is what sets the utilities' loads-found and constraints-found flags (the first
// step with a load or a constraint sets them for good). The two counters Run receives are passed
// on untouched; the logger counts. Getter failures pass out, except the read of the results-file
// name, which CheckPreLoadResultsFile reports. Without an active solution Run checks nothing.
class SolutionChecker : public Checker {
  public:
    using Step = AttAccessProxy<StepManager>;
    using Lbc = AttAccessProxy<LbcManager>;

    SolutionChecker(FeModel& model, int flags, int mode, CheckerUtils* utilities);
    ~SolutionChecker() override;

    int Run(int* warnings, int* errors) override;
    // ERROR "No solution steps defined. ..." for a static solution without steps: 1.
    virtual int CheckStepsDefined(Solution& solution);
    // Loads and constraints of one step (or of the solution without steps) by where the step
    // type keeps them (CheckerUtils::GetStepRequirements): ERROR when neither, the constraints
    // rule when loads only, WARNING when constraints only. An enforced displacement found by the
    // utilities or a pre-load counts as a load. Level 2 without a step, or a level other than 1
    // or 2 where both levels agree: Exception.
    virtual int CheckStepLoads(Solution& solution, const Step& step, int* warnings, int* errors);
    // ERROR and an ACTION detail when LacksValidConstraints holds: 1.
    virtual int CheckStepConstraints(Solution& solution, const Step& step, int* warnings,
                                     int* errors);
    // kWarning.
    virtual int OverlappingConstraintsMessageLevel() const;
    virtual bool IsTemperatureLoad(const Lbc& lbc) const = 0;
    virtual std::string PreLoadResultsExtension() const = 0;
    // True.
    virtual bool LacksValidConstraints(Solution& solution, const Step& step, int* errors) const;

    // WARNING and a SUGGESTION when the host reports overlapping constraints: 1.
    int CheckOverlappingConstraints(Solution& solution);
    // A "Pre-Load Type" or a "Force Pre-Load Type" other than 0.
    bool HasPreLoad(const Step& step) const;
    // ERROR when the step's "Pre-Load Results File" cannot be read: 1.
    int CheckPreLoadResultsFile(Solution& solution, const Step& step);
    // ERROR at the first LBC of the step (applied or not) that IsTemperatureLoad accepts, when
    // the step's "Pre-Load Type" is 1: 1.
    int CheckTemperaturePreLoad(const Step& step);
    // Sets hasLoad for an applied load and hasConstraint for an applied constraint, walking the
    // LBCs until both are set; neither is cleared first.
    static void ScanLbcCategories(LbcManager& lbcs, bool& hasLoad, bool& hasConstraint);
    // Some LBC of the manager is applied.
    static bool HasAppliedLbc(LbcManager& lbcs);
    // Whether the handle is on a step of its manager.
    static bool DesignatesStep(const Step& step);

    ModelCheck::SolutionInfo* GetSolutionInfo() const { return solutionInfo.get(); }

  protected:
    // Takes the information over; a previous one is released.
    void SetSolutionInfo(std::unique_ptr<ModelCheck::SolutionInfo> info);

  private:
    std::unique_ptr<ModelCheck::SolutionInfo> solutionInfo;
};

}  // namespace PelmorOrvia
