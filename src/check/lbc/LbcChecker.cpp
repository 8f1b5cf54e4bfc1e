/*
 * Decides which LBCs of the active solution are checked and which rule each one gets, mostly
 * through constant tables. Run asks for the load and constraint levels of a step, and PassesFor or
 * PassWithoutSteps turns them into passes. RunPass then combines the pass with the LBC's category,
 * while RulesFor supplies the functions for the analysis type. One pair of conflict sets is
 * threaded through the whole run, so the order of the passes decides which LBC of a conflicting
 * pair is reported.
 */
#include "check/lbc/LbcChecker.h"

#include <array>

#include "check/lbc/CategoryTexts.h"
#include "check/logging/ModelCheckLogger.h"
#include "check/utils/CheckerUtils.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

namespace {

using Log = ModelCheckLogger;
using Lbc = LbcChecker::Lbc;
using Sets = LbcChecker::ConflictSets;

// These two names are the map keys made by MakeConflictSets and used by kConflictRows; a name that
// differs between them ends in GetConflictSet's exception.
constexpr const char* kNodesWithLoads = "NodesWithLoads";
constexpr const char* kNodesWithConstraints = "NodesWithConstraints";

// The rule a pass applies to an LBC of a category.
enum Action { kSkip, kLoadRule, kConstraintRule, kObjectRule };

struct PassRow {
    LbcChecker::Pass pass;
    // Indexed by the category's numeric value, so the order here must follow LbcCategory.
    std::array<Action, 3> byCategory;  // load, constraint, simulation object
};

// kNoPass has no row, which is how RunPass knows to do nothing. The "all as" rows choose the rule,
// not the category: a constraint under kAllAsLoads gets the load rule, yet the conflict check
// still files it as a constraint.
constexpr PassRow kPassRows[] = {
    {LbcChecker::kAllAsLoads, {kLoadRule, kLoadRule, kLoadRule}},
    {LbcChecker::kLoadsAndObjects, {kLoadRule, kSkip, kObjectRule}},
    {LbcChecker::kAllAsConstraints, {kConstraintRule, kConstraintRule, kConstraintRule}},
    {LbcChecker::kObjectsOnly, {kObjectRule, kObjectRule, kObjectRule}},
    {LbcChecker::kConstraintsAndObjects, {kSkip, kConstraintRule, kObjectRule}},
    {LbcChecker::kLoadsAndConstraints, {kLoadRule, kConstraintRule, kSkip}},
    {LbcChecker::kAllCategories, {kLoadRule, kConstraintRule, kObjectRule}},
};

// A load or constraint rule, the same shape for every analysis kind.
using Rule = int (*)(LbcChecker&, const Lbc&, Sets&, int*, int*);

// Both rules are plain function pointers taking the checker as an argument. The calls inside go
// through an LbcChecker reference, so overrides of the virtual rules are honoured. Counters that a
// rule does not take are dropped in the lambda.
struct RulePair {
    bool (*applies)(const std::string& analysisType);
    Rule constraint;
    Rule load;
};

// Tested in this order.
constexpr RulePair kRulePairs[] = {
    {CheckerUtils::IsThermalAnalysis,
     [](LbcChecker& c, const Lbc& lbc, Sets& sets, int*, int*) {
         return c.CheckThermalLbc(lbc, sets);
     },
     [](LbcChecker& c, const Lbc& lbc, Sets& sets, int*, int*) {
         return c.CheckThermalLbc(lbc, sets);
     }},
    {CheckerUtils::IsAxisymmetricAnalysis,
     [](LbcChecker& c, const Lbc& lbc, Sets& sets, int* w, int* e) {
         return c.CheckAxisymmetricConstraint(lbc, sets, w, e);
     },
     [](LbcChecker& c, const Lbc& lbc, Sets& sets, int* w, int* e) {
         return c.CheckAxisymmetricLoad(lbc, sets, w, e);
     }},
    {[](const std::string&) { return true; },
     [](LbcChecker& c, const Lbc& lbc, Sets& sets, int* w, int* e) {
         return c.CheckStructuralConstraint(lbc, sets, w, e);
     },
     [](LbcChecker& c, const Lbc& lbc, Sets& sets, int* w, int*) {
         return c.CheckStructuralLoad(lbc, sets, w);
     }},
};

// The last row applies to every type, so it must stay last: placed earlier it would hide the rows
// after it. The result refers to the constant table and stays valid.
const RulePair& RulesFor(const std::string& analysisType) {
    for (const RulePair& pair : kRulePairs) {
        if (pair.applies(analysisType)) {
            return pair;
        }
    }
    return kRulePairs[std::size(kRulePairs) - 1];
}

// The passes of a step by load level, constraint level and the flags. The four columns of each
// side: loads and constraints found, loads only, constraints only, neither.
struct StepPassRow {
    // In the table below, level 1 leads to passes over the solution's LBCs, level 2 to passes over
    // the step's, and level 0 to no load or constraint rule for that side.
    int loadLevel;
    int constraintLevel;
    std::array<LbcChecker::Pass, 4> solution;
    std::array<LbcChecker::Pass, 4> step;
};

using P = LbcChecker;

// Example: load level 1 and constraint level 2 with both kinds found gives kLoadsAndObjects over
// the solution and kAllAsConstraints over the step. If only constraints were found, the column
// becomes 2 and the solution pass shrinks to kObjectsOnly.
constexpr StepPassRow kStepPassRows[] = {
    {1,
     1,
     {P::kAllCategories, P::kLoadsAndObjects, P::kConstraintsAndObjects, P::kObjectsOnly},
     {P::kNoPass, P::kNoPass, P::kNoPass, P::kNoPass}},
    {2,
     2,
     {P::kObjectsOnly, P::kObjectsOnly, P::kObjectsOnly, P::kObjectsOnly},
     {P::kLoadsAndConstraints, P::kAllAsLoads, P::kAllAsConstraints, P::kNoPass}},
    {1,
     0,
     {P::kLoadsAndObjects, P::kLoadsAndObjects, P::kObjectsOnly, P::kObjectsOnly},
     {P::kNoPass, P::kNoPass, P::kNoPass, P::kNoPass}},
    {1,
     2,
     {P::kLoadsAndObjects, P::kLoadsAndObjects, P::kObjectsOnly, P::kObjectsOnly},
     {P::kAllAsConstraints, P::kNoPass, P::kAllAsConstraints, P::kNoPass}},
    {0,
     1,
     {P::kConstraintsAndObjects, P::kObjectsOnly, P::kConstraintsAndObjects, P::kObjectsOnly},
     {P::kNoPass, P::kNoPass, P::kNoPass, P::kNoPass}},
    {2,
     1,
     {P::kConstraintsAndObjects, P::kObjectsOnly, P::kConstraintsAndObjects, P::kObjectsOnly},
     {P::kAllAsLoads, P::kAllAsLoads, P::kNoPass, P::kNoPass}},
    {2,
     0,
     {P::kNoPass, P::kNoPass, P::kNoPass, P::kNoPass},
     {P::kAllAsLoads, P::kAllAsLoads, P::kNoPass, P::kNoPass}},
    {0,
     2,
     {P::kNoPass, P::kNoPass, P::kNoPass, P::kNoPass},
     {P::kAllAsConstraints, P::kNoPass, P::kAllAsConstraints, P::kNoPass}},
};

// Gives the index into the four columns of StepPassRow: both found 0, loads only 1, constraints
// only 2, neither 3.
std::size_t FlagsColumn(bool loadsFound, bool constraintsFound) {
    if (loadsFound && constraintsFound) {
        return 0;
    }
    return loadsFound ? 1 : constraintsFound ? 2 : 3;
}

// The fourth text can be reached, because RunPass calls CheckApplied before it filters out other
// categories. Each text takes exactly one string, the LBC's name.
constexpr CategoryTexts kNotApplied = {
    "Load \"%s\" is not applied to any geometry.",
    "Constraint \"%s\" is not applied to any geometry.",
    "Simulation object \"%s\" is not applied to any geometry.",
    "\"%s\" is not applied to any geometry.",
};
constexpr CategoryTexts kPartlyMeshed = {
    "Load \"%s\" is applied to geometry that is partially meshed or not meshed at all.",
    "Constraint \"%s\" is applied to geometry that is partially meshed or not meshed at all.",
    "SSSO \"%s\" is applied to geometry that is partially meshed or not meshed at all.",
    "\"%s\" is applied to geometry that is partially meshed or not meshed at all.",
};

// The conflict rule of a category: its own set, the other set, its WARNING.
struct ConflictRow {
    // Only loads and constraints have a row, and the two rows mirror each other: the own set of
    // one is the other set of its partner.
    LbcCategory category;
    const char* own;
    const char* other;
    const char* warning;
};

constexpr ConflictRow kConflictRows[] = {
    {eCONSTRAINT, kNodesWithConstraints, kNodesWithLoads,
     "Constraint \"%s\" is defined on an object that also has a load applied to it.  This "
     "constraint may be ignored during analysis if it is in conflict with the load."},
    {eLOAD, kNodesWithLoads, kNodesWithConstraints,
     "Load \"%s\" is defined on an object that also has a constraint applied to it.  This load "
     "may be ignored during analysis if it is in conflict with the constraint."},
};

}  // namespace

LbcChecker::~LbcChecker() = default;

int LbcChecker::Run(int* warnings, int* errors) {
    Solution* solution = GetFeModel().GetActiveSolution();
    if (solution == nullptr) {
        return 0;
    }
    const std::string& analysisType = solution->GetAnalysisType();
    const std::string description = solution->GetDescription();
    const bool loadsFound = GetUtils()->LoadsFound();
    const bool constraintsFound = GetUtils()->ConstraintsFound();
    int loadLevel = 0;
    int constraintLevel = 0;
    StepManager& steps = solution->GetStepManager();
    // Made once, outside the step loop, so a load in one step can conflict with a constraint met
    // in an earlier one.
    ConflictSets sets = MakeConflictSets();
    if (steps.NumSteps() > 0) {
        for (AttAccessProxy<StepManager> step(&steps); step.GetIndex() < steps.NumSteps(); ++step) {
            StartStep();
            GetUtils()->GetStepRequirements(description, step.GetType(), loadLevel,
                                            constraintLevel);
            const StepPasses passes =
                PassesFor(loadLevel, constraintLevel, loadsFound, constraintsFound);
            // The solution's LBCs are walked once, with the levels of the first step. Repeating
            // the pass for later steps would log the same warnings again. It precedes the step's
            // own pass, so in a conflict between the two the step's LBC is the one reported.
            if (step.GetIndex() == 0) {
                RunPass(passes.solution, solution->GetLbcManager(), sets, warnings, errors);
            }
            RunPass(passes.step, step.GetLbcManager(), sets, warnings, errors);
        }
    } else {
        GetUtils()->GetStepRequirements(description, "", loadLevel, constraintLevel);
        RunPass(PassWithoutSteps(loadLevel, constraintLevel, loadsFound, constraintsFound),
                solution->GetLbcManager(), sets, warnings, errors);
    }
    // Comes last because the axisymmetric constraint rule updates the axis-node map during the
    // passes.
    if (CheckerUtils::IsAxisymmetricAnalysis(analysisType)) {
        CheckAxisymmetricSymmetry(errors);
    }
    return 0;
}

// A pair of levels without a row, such as 0 and 0, yields no pass on either side.
LbcChecker::StepPasses LbcChecker::PassesFor(int loadLevel, int constraintLevel, bool loadsFound,
                                             bool constraintsFound) {
    const std::size_t column = FlagsColumn(loadsFound, constraintsFound);
    for (const StepPassRow& row : kStepPassRows) {
        if (row.loadLevel == loadLevel && row.constraintLevel == constraintLevel) {
            return {row.solution[column], row.step[column]};
        }
    }
    return {kNoPass, kNoPass};
}

LbcChecker::Pass LbcChecker::PassWithoutSteps(int loadLevel, int constraintLevel, bool loadsFound,
                                              bool constraintsFound) {
    // Must be tested first: with both levels 1 and both kinds found, the next test would also
    // match and the constraints would be left out.
    if (loadLevel == 1 && constraintLevel == 1 && loadsFound && constraintsFound) {
        return kAllCategories;
    }
    if (loadLevel == 1 && loadsFound) {
        return kLoadsAndObjects;
    }
    if (constraintLevel == 1 && constraintsFound) {
        return kConstraintsAndObjects;
    }
    // Also reached for level 2, as there is no step to hold the LBCs. Levels 2 and 2 give this
    // pass whatever the flags say.
    return kObjectsOnly;
}

void LbcChecker::RunPass(Pass pass, LbcManager& lbcs, ConflictSets& sets, int* warnings,
                         int* errors) {
    const PassRow* row = nullptr;
    for (const PassRow& candidate : kPassRows) {
        if (candidate.pass == pass) {
            row = &candidate;
        }
    }
    if (row == nullptr) {
        return;
    }
    // Relies on an active solution being present; Run has returned before this point if there is
    // none.
    const RulePair& rules = RulesFor(GetFeModel().GetActiveSolution()->GetAnalysisType());
    for (Lbc lbc(&lbcs); lbc.GetIndex() < lbcs.NumLbcs(); ++lbc) {
        // Comes before the category is looked at, so an LBC whose action is kSkip can still be
        // reported as not applied or not fully meshed. A reported LBC gets no further rule and
        // does not enter the conflict sets.
        if (pass != kObjectsOnly && CheckApplied(lbc) != 0) {
            continue;
        }
        const LbcCategory category = lbc.GetCategory();
        // Guards the array index below, which has room for these three categories alone.
        if (category < eLOAD || category > eSIMULATION_OBJECT) {
            continue;
        }
        switch (row->byCategory[static_cast<std::size_t>(category)]) {
            case kLoadRule:
                rules.load(*this, lbc, sets, warnings, errors);
                break;
            case kConstraintRule:
                rules.constraint(*this, lbc, sets, warnings, errors);
                break;
            case kObjectRule:
                CheckSimulationObject(lbc, warnings, errors);
                break;
            case kSkip:
                break;
        }
    }
}

bool LbcChecker::IsPointLbcType(const std::string&) const {
    return true;
}

void LbcChecker::StartStep() {}

int LbcChecker::CheckApplied(const Lbc& lbc) {
    Log& log = Log::Instance();
    // Tested ahead of the meshing state, so an LBC without geometry gets this warning alone and
    // not the meshing one too.
    if (lbc.IsNotApplied()) {
        log.Log(Log::kWarning, ForCategory(kNotApplied, lbc.GetCategory()), lbc.GetName());
        log.Log(Log::kDetail, "It will be ignored during export/solve.");
        return 1;
    }
    if (lbc.IsFullyMeshed()) {
        return 0;
    }
    log.Log(Log::kWarning, ForCategory(kPartlyMeshed, lbc.GetCategory()), lbc.GetName());
    log.Log(Log::kDetail, "This may be due to the presence of a tiny edge in the geometry.");
    return 1;
}

int LbcChecker::CheckThermalLbc(const Lbc& lbc, ConflictSets& sets) {
    CheckLoadConstraintConflict(lbc, sets);
    return 0;
}

int LbcChecker::CheckSimulationObject(const Lbc& lbc, int* warnings, int* errors) {
    if (CheckerUtils::IsSurfaceContact(lbc.GetNeutralName())) {
        CheckSurfaceContact(lbc, warnings, errors);
    }
    return 0;
}

int LbcChecker::CheckSurfaceContact(const Lbc&, int*, int*) {
    return 0;
}

LbcChecker::ConflictSets LbcChecker::MakeConflictSets() {
    return {{kNodesWithLoads, {}}, {kNodesWithConstraints, {}}};
}

LbcChecker::ConflictSet& LbcChecker::GetConflictSet(ConflictSets& sets, const std::string& name) {
    // Uses find because operator[] would quietly add an empty set under an unknown name, and
    // conflicts would then go unnoticed.
    const auto found = sets.find(name);
    if (found == sets.end()) {
        throw Exception("Undefined ConflictChecker set");
    }
    return found->second;
}

// Example: a load on nodes 4, 7, 9 is stored in the load set without a warning. A later constraint
// with the list 4, 7, 9 finds it there and is reported. A constraint on 4, 7 or on 7, 4, 9 is not,
// since whole lists are compared, order included.
int LbcChecker::CheckLoadConstraintConflict(const Lbc& lbc, ConflictSets& sets) {
    const LbcCategory category = lbc.GetCategory();
    for (const ConflictRow& row : kConflictRows) {
        if (row.category != category) {
            continue;
        }
        NodeList nodes = GetUtils()->GetLbcNodes(lbc, GetFeModel());
        // The lookup has to precede the insertion, which moves the list away and leaves nothing
        // dependable to search for.
        const bool conflict = GetConflictSet(sets, row.other).count(nodes) != 0;
        // Stored even when a conflict was found, so later LBCs of the other category are still
        // compared with it. A list already in the set is not added twice.
        GetConflictSet(sets, row.own).insert(std::move(nodes));
        if (!conflict) {
            return 0;
        }
        Log& log = Log::Instance();
        log.Log(Log::kWarning, row.warning, lbc.GetName());
        log.Log(Log::kDetail,
                "SUGGESTION: Make sure that the load and the constraint are not in "
                "conflict.");
        return 1;
    }
    // Reached by simulation objects, which join neither set.
    return 0;
}

}  // namespace PelmorOrvia
