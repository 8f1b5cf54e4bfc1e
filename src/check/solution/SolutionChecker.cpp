/*
 * Applies the general rules to the active solution: overlapping constraints, missing steps, loads
 * and constraints, and pre-loads. Run drives the checks in that order and stops early for a
 * dynamic solution or when required steps are absent; other findings go to the log without ending
 * the run. The utilities give the required loads and constraints as levels, which pick the LBC
 * list to search, and their loads-found and constraints-found flags gather the outcome over the
 * steps.
 */
#include "check/solution/SolutionChecker.h"

#include <utility>

#include "check/logging/ModelCheckLogger.h"
#include "check/utils/CheckerUtils.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {

namespace {

using Log = ModelCheckLogger;

constexpr const char* kPreLoadType = StepNames::kPreLoadType;
constexpr const char* kForcePreLoadType = StepNames::kForcePreLoadType;

// A message in its two forms: naming the step, or for the solution without steps.
struct StepText {
    // May hold one %s, which the step's name fills.
    const char* onStep;
    // Logged without arguments, so it must hold no %s.
    const char* onSolution;
};

constexpr StepText kNothingAssigned = {
    "Step \"%s\" requires loads, enforced motion constraints or external pre-loads to be "
    "applied.  None have been assigned for this step.",
    "This solution requires loads, enforced motion constraints or external pre-loads to be "
    "applied.  None have been assigned for this step."};
constexpr StepText kNoLoads = {"No loads defined in step \"%s\".", "No loads defined."};
constexpr StepText kNoValidConstraints = {
    "Step \"%s\" has loads applied without any valid constraints.",
    "This solution has loads applied without any valid constraints."};
// The ACTION detail of the missing constraints: without and with inertia relief.
constexpr StepText kConstraintAction = {"ACTION: Define a constraint for this step.",
                                        "ACTION: Define a constraint for this solution."};
constexpr StepText kConstraintOrReliefAction = {
    "ACTION: Define a constraint for this step or request inertia relief in the \"Solution "
    "Attributes...\" dialog.",
    "ACTION: Define a constraint for this solution or request inertia relief in the \"Solution "
    "Attributes...\" dialog."};

// Logs the text in the form the handle asks for, the step's name filling the step form.
void LogForStep(int level, const StepText& text, const SolutionChecker::Step& step) {
    if (SolutionChecker::DesignatesStep(step)) {
        Log::Instance().Log(level, text.onStep, step.GetName());
    } else {
        Log::Instance().Log(level, text.onSolution);
    }
}

// The LBCs of a definition level: 1 the solution's, 2 the step's.
LbcManager& LevelLbcs(Solution& solution, const SolutionChecker::Step& step, int level) {
    if (level == 1) {
        return solution.GetLbcManager();
    }
    // The handle is not tested here, so level 2 needs one that designates a step.
    if (level == 2) {
        return step.GetLbcManager();
    }
    // Level 0 ends here too, so callers have to deal with it beforehand.
    throw Exception("Unsupported LBC definition level");
}

// Whether a level of 1 or 2 has an applied LBC; level 0 (nothing required) counts as present,
// any other level as absent.
bool LevelSatisfied(Solution& solution, const SolutionChecker::Step& step, int level) {
    if (level == 0) {
        return true;
    }
    // The range test keeps LevelLbcs from throwing. An applied LBC of any category satisfies the
    // level.
    return (level == 1 || level == 2) &&
           SolutionChecker::HasAppliedLbc(LevelLbcs(solution, step, level));
}

}  // namespace

SolutionChecker::SolutionChecker(FeModel& model, int flags, int mode, CheckerUtils* utilities)
    : Checker(model, flags, mode, utilities) {}

SolutionChecker::~SolutionChecker() = default;

// Takes ownership and destroys any information held before. A subclass supplies it; the checks in
// this class do not read it.
void SolutionChecker::SetSolutionInfo(std::unique_ptr<ModelCheck::SolutionInfo> info) {
    solutionInfo = std::move(info);
}

int SolutionChecker::Run(int* warnings, int* errors) {
    Solution* solution = GetFeModel().GetActiveSolution();
    if (solution == nullptr) {
        return 0;
    }
    CheckOverlappingConstraints(*solution);
    // A dynamic solution gets the overlap check and nothing more.
    if (GetUtils()->IsDynamicSolution(solution->GetDescription())) {
        return 0;
    }
    if (CheckStepsDefined(*solution) != 0) {
        return 1;
    }
    StepManager& steps = solution->GetStepManager();
    Step step(&steps);
    // Without steps the handle designates none, so this single call checks the solution as a whole
    // and the loop below does not run. A static solution without steps has already returned.
    if (steps.NumSteps() == 0) {
        CheckStepLoads(*solution, step, warnings, errors);
    }
    for (; DesignatesStep(step); ++step) {
        CheckStepLoads(*solution, step, warnings, errors);
        if (HasPreLoad(step)) {
            CheckPreLoadResultsFile(*solution, step);
            CheckTemperaturePreLoad(step);
        }
    }
    return 0;
}

int SolutionChecker::CheckOverlappingConstraints(Solution& solution) {
    if (!solution.HasOverlappingConstraints()) {
        return 0;
    }
    Log& log = Log::Instance();
    log.Log(OverlappingConstraintsMessageLevel(),
            "There are overlapping constraints in the model.");
    log.Log(Log::kDetail,
            "SUGGESTION: Resolve Constraints using the corresponding command from the navigator "
            "solution node or use File->Export->Simulation to write out the model data with "
            "overlapping constraints.");
    return 1;
}

int SolutionChecker::CheckStepsDefined(Solution& solution) {
    if (!GetUtils()->IsStaticSolution(solution.GetDescription()) || solution.NumSteps() > 0) {
        return 0;
    }
    Log::Instance().Log(Log::kError,
                        "No solution steps defined. Solution steps required for given solution.");
    return 1;
}

int SolutionChecker::CheckStepLoads(Solution& solution, const Step& step, int* warnings,
                                    int* errors) {
    const bool onStep = DesignatesStep(step);
    int loadLevel = 0;
    int constraintLevel = 0;
    // An empty type stands for a solution without steps.
    GetUtils()->GetStepRequirements(solution.GetDescription(), onStep ? step.GetType() : "",
                                    loadLevel, constraintLevel);
    if (loadLevel == 0 && constraintLevel == 0) {
        return 0;
    }
    bool hasLoad = false;
    bool hasConstraint = false;
    // Equal levels share one list, so a single scan tells loads from constraints by category.
    // Different levels go by list instead: with loads at 2 and constraints at 1, any applied LBC
    // of the step counts as the load and any of the solution as the constraint. A level of 3 for
    // both throws, but 3 paired with 1 merely counts as absent.
    if (loadLevel != 0 && loadLevel == constraintLevel) {
        ScanLbcCategories(LevelLbcs(solution, step, loadLevel), hasLoad, hasConstraint);
    } else {
        hasLoad = LevelSatisfied(solution, step, loadLevel);
        hasConstraint = LevelSatisfied(solution, step, constraintLevel);
    }
    CheckerUtils& utils = *GetUtils();
    // A flag already on stays on, so a step without loads does not undo an earlier find. This
    // comes before the substitutes below are weighed, so a pre-load alone does not raise the loads
    // flag.
    if (!utils.LoadsFound()) {
        utils.SetLoadsFound(hasLoad);
    }
    if (!utils.ConstraintsFound()) {
        utils.SetConstraintsFound(hasConstraint);
    }
    // When no loads are required, missing constraints show only in the flag set above.
    if (loadLevel == 0) {
        return 0;
    }
    // An enforced displacement or a pre-load can stand in for loads. The onStep test comes first
    // because pre-loads are read from step attributes.
    if (!hasLoad && (utils.HasEnforcedDisplacement() || (onStep && HasPreLoad(step)))) {
        hasLoad = true;
    }
    if (!hasLoad && !hasConstraint) {
        LogForStep(Log::kError, kNothingAssigned, step);
        return 1;
    }
    if (hasLoad && hasConstraint) {
        return 0;
    }
    // Loads without constraints are passed on for a second opinion, whose result is reduced to 0
    // or 1.
    if (hasLoad) {
        return CheckStepConstraints(solution, step, warnings, errors) != 0 ? 1 : 0;
    }
    // Missing loads alone rate a warning, while a step with neither loads nor constraints gets an
    // error.
    LogForStep(Log::kWarning, kNoLoads, step);
    return 1;
}

int SolutionChecker::CheckStepConstraints(Solution& solution, const Step& step, int*, int* errors) {
    if (!LacksValidConstraints(solution, step, errors)) {
        return 0;
    }
    LogForStep(Log::kError, kNoValidConstraints, step);
    // The attribute's presence picks the action text; its value is not read.
    const bool inertiaRelief = solution.Has(SolutionNames::kInertiaRelief);
    LogForStep(Log::kDetail, inertiaRelief ? kConstraintOrReliefAction : kConstraintAction, step);
    return 1;
}

int SolutionChecker::OverlappingConstraintsMessageLevel() const {
    return Log::kWarning;
}

// Asked only after no constraint was found, and this version confirms that for any solution. A
// false answer would leave out the error and its action line and let CheckStepLoads return 0.
bool SolutionChecker::LacksValidConstraints(Solution&, const Step&, int*) const {
    return true;
}

bool SolutionChecker::HasPreLoad(const Step& step) const {
    // Either attribute is enough, and each is read only when present, so an absent one and a zero
    // both mean no pre-load.
    return (step.Has(kPreLoadType) && step.GetInteger(kPreLoadType) != 0) ||
           (step.Has(kForcePreLoadType) && step.GetInteger(kForcePreLoadType) != 0);
}

int SolutionChecker::CheckPreLoadResultsFile(Solution&, const Step& step) {
    // The read itself is the test: the name is discarded, and any exception becomes a logged
    // error, so the run goes on to the remaining checks.
    try {
        step.GetFileName(StepNames::kPreLoadResultsFile);
    } catch (...) {
        Log::Instance().Log(Log::kError, "Unable to retrieve results filename in step \"%s\".",
                            step.GetName());
        return 1;
    }
    return 0;
}

int SolutionChecker::CheckTemperaturePreLoad(const Step& step) {
    // Only the value 1 goes on to the LBCs. A step with the value 2 passes HasPreLoad and has its
    // results file checked, but leaves here with 0, as does a step that has only
    // kForcePreLoadType.
    if (!step.Has(kPreLoadType) || step.GetInteger(kPreLoadType) != 1) {
        return 0;
    }
    LbcManager& lbcs = step.GetLbcManager();
    for (Lbc lbc(&lbcs); lbc.GetIndex() < lbcs.NumLbcs(); ++lbc) {
        if (IsTemperatureLoad(lbc)) {
            Log::Instance().Log(Log::kError,
                                "Step \"%s\" has both a temperature set and temp loads assigned "
                                "to it.",
                                step.GetName());
            // The first temperature load ends the search, so a step gets this error once however
            // many it holds.
            return 1;
        }
    }
    return 0;
}

void SolutionChecker::ScanLbcCategories(LbcManager& lbcs, bool& hasLoad, bool& hasConstraint) {
    // The flags are both input and output: they are raised but not cleared here, so the caller
    // must start them at false. The walk stops once both are true.
    for (Lbc lbc(&lbcs); !(hasLoad && hasConstraint) && lbc.GetIndex() < lbcs.NumLbcs(); ++lbc) {
        if (lbc.IsNotApplied()) {
            continue;
        }
        hasLoad = hasLoad || lbc.GetCategory() == eLOAD;
        hasConstraint = hasConstraint || lbc.GetCategory() == eCONSTRAINT;
    }
}

bool SolutionChecker::HasAppliedLbc(LbcManager& lbcs) {
    for (Lbc lbc(&lbcs); lbc.GetIndex() < lbcs.NumLbcs(); ++lbc) {
        // The first applied LBC settles the answer; an empty list gives false.
        if (!lbc.IsNotApplied()) {
            return true;
        }
    }
    return false;
}

bool SolutionChecker::DesignatesStep(const Step& step) {
    // The manager is tested before its step count is read. With three steps, indices 0 to 2 pass
    // and 3 fails, which ends the step loops; with no steps even index 0 fails.
    return step.GetManager() != nullptr && step.GetIndex() >= 0 &&
           step.GetIndex() < step.GetManager()->NumSteps();
}

}  // namespace PelmorOrvia
