/*
 * Checks an Abaqus solution by carrying loads and constraints from step to step instead of judging
 * each step alone. The constructor turns the active solution's steps into step information, which
 * CheckStepLoads later walks in order, while Run fetches the active solution again for the other
 * rules. Both must therefore concern the same solution with the same steps. Findings go to the
 * log, and the caller's warning and error counters are not changed here.
 */
#include "check/solution/AbaqusSolutionChecker.h"

#include <memory>

#include "check/logging/ModelCheckLogger.h"
#include "check/solution/AbaqusSolutionInfo.h"
#include "check/solution/AbaqusStepInfo.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

namespace {

using Log = ModelCheckLogger;
using ModelCheck::AbaqusStepInfo;
using ModelCheck::kStateNotApplicable;
using ModelCheck::kStateYes;

constexpr const char* kNonlinearGeometry = StepNames::kNonlinearGeometry;

// Yes, or not asked of the step's kind.
bool Present(int state) {
    // kStateNo and kStateUnknown both count as absent.
    return state == kStateYes || state == kStateNotApplicable;
}

}  // namespace

AbaqusSolutionChecker::AbaqusSolutionChecker(FeModel& model, int flags, int mode,
                                             CheckerUtils* utilities)
    : SolutionChecker(model, flags, mode, utilities) {
    // A null active solution gives an empty step list, and Run returns before using it.
    SetSolutionInfo(std::make_unique<ModelCheck::AbaqusSolutionInfo>(model.GetActiveSolution()));
}

AbaqusSolutionChecker::~AbaqusSolutionChecker() = default;

int AbaqusSolutionChecker::Run(int* warnings, int* errors) {
    Solution* solution = GetFeModel().GetActiveSolution();
    if (solution == nullptr) {
        return 0;
    }
    CheckOverlappingConstraints(*solution);
    if (CheckStepsDefined(*solution) != 0) {
        return 1;
    }
    StepManager& steps = solution->GetStepManager();
    // One call covers the whole step list; the handle only fills the parameter that the per-step
    // base version needs. The result is dropped, so Run returns 0 even when loads are missing, and
    // the finding is in the log.
    CheckStepLoads(*solution, Step(&steps), warnings, errors);
    for (Step step(&steps); DesignatesStep(step); ++step) {
        if (HasPreLoad(step)) {
            CheckPreLoadResultsFile(*solution, step);
            CheckTemperaturePreLoad(step);
        }
    }
    return 0;
}

int AbaqusSolutionChecker::CheckStepLoads(Solution& solution, const Step&, int*, int*) {
    bool loadsCarried = false;
    bool constraintsCarried = false;
    bool enforcedCarried = false;
    bool someStepComplete = false;
    bool constraintsMissing = false;
    Log& log = Log::Instance();
    for (const auto& info : GetSolutionInfo()->GetStepInfos()) {
        const auto* abaqus = dynamic_cast<const AbaqusStepInfo*>(info.get());
        Pelmor::CheckInvariant(abaqus != nullptr, "the step information of an Abaqus check");
        const bool opLoad = abaqus->GetOpLoad();
        const bool opBoundary = abaqus->GetOpBoundary();
        // Full inheritance needs no LBC of the step's own, and both flags stay true for the next
        // step because nothing was replaced.
        if (loadsCarried && constraintsCarried && !opLoad && !opBoundary) {
            someStepComplete = true;
            continue;
        }
        // An enforced displacement stands in for loads but follows OPBOUNDARY, so a step that sets
        // OPLOAD alone and has no loads still passes on one carried from before.
        const bool loadsOk = (!opLoad && loadsCarried) || Present(info->LoadsState()) ||
                             (!opBoundary && enforcedCarried) || info->HasEnforcedDisplacement();
        const bool constraintsOk =
            (!opBoundary && constraintsCarried) || Present(info->ConstraintsState());
        if (loadsOk && constraintsOk) {
            someStepComplete = true;
        } else if (loadsOk) {
            log.Log(Log::kWarning, "Step \"%s\" has loads applied without any valid constraints.",
                    info->GetStepName());
            constraintsMissing = true;
        } else if (constraintsOk) {
            log.Log(Log::kWarning, "No loads defined in step \"%s\".", info->GetStepName());
        } else {
            log.Log(Log::kWarning,
                    "Step \"%s\" requires loads, enforced motion constraints or external "
                    "pre-loads to be applied.  None have been assigned for this step.",
                    info->GetStepName());
            constraintsMissing = true;
        }
        // Only kStateYes is passed on: a step whose states are not applicable is complete itself
        // but gives later steps nothing of its own. For example, step 1 with a load and a
        // constraint sets both flags. Step 2 with OPLOAD, no load and no enforced displacement
        // carried or of its own gets the no-loads warning and clears loadsCarried, while
        // constraintsCarried stays true for step 3.
        loadsCarried = (!opLoad && loadsCarried) || info->LoadsState() == kStateYes;
        constraintsCarried =
            (!opBoundary && constraintsCarried) || info->ConstraintsState() == kStateYes;
        enforcedCarried = (!opBoundary && enforcedCarried) || info->HasEnforcedDisplacement();
    }
    // One complete step is enough to leave out the closing line, so the example above returns 0
    // despite the warning for step 2.
    if (someStepComplete) {
        return 0;
    }
    log.Log(constraintsMissing ? Log::kError : Log::kWarning,
            "There are loads and/or constraints missing from some of the steps in solution "
            "\"%s\".",
            solution.GetName());
    return 1;
}

bool AbaqusSolutionChecker::IsTemperatureLoad(const Lbc& lbc) const {
    return lbc.GetNeutralName() == LbcTypes::kTempLoad;
}

std::string AbaqusSolutionChecker::PreLoadResultsExtension() const {
    return ".fil";
}

bool AbaqusSolutionChecker::NoStepHasNonlinearGeometry() const {
    Solution* solution = GetFeModel().GetActiveSolution();
    if (solution == nullptr) {
        return true;
    }
    StepManager& steps = solution->GetStepManager();
    for (AttAccessProxy<StepManager> step(&steps); step.GetIndex() < steps.NumSteps(); ++step) {
        const int at = step.GetIndex();
        // Presence is settled from the cache or the host table before GetBool, so a step without
        // the attribute is passed over instead of being read.
        const bool present = steps.cache(at, 0).Has(kNonlinearGeometry) ||
                             steps.orviapt(kNonlinearGeometry, at) != nullptr;
        if (present && step.GetBool(kNonlinearGeometry)) {
            return false;
        }
    }
    return true;
}

}  // namespace PelmorOrvia
