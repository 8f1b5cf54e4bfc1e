/*
 * Runs the mesh rules of an Abaqus check over every element collector and then the checks that
 * concern the whole model. Each collector gets a cursor, CheckMesh matches its subtype against an
 * ordered table and calls the one rule it selects, and the tallies are added to the shared
 * utilities. The mass element check reads those tallies, so it has to follow the loop. Findings go
 * to the log, and Run answers 0 whatever the rules return.
 */
#include "check/mesh/AbaqusMeshChecker.h"

#include <string>

#include "check/utils/CheckerUtils.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

namespace {

using Cursor = ElementIteratorColl;

// One row of the dispatch: the subtype test and the rule it selects.
struct MeshRule {
    // Plain function pointers suffice because the lambdas in the table capture nothing; the
    // checker and the cursor arrive as arguments.
    bool (*matches)(const CheckerUtils& utils, const std::string& subtype);
    int (*check)(AbaqusMeshChecker& checker, const Cursor& cursor, int* warnings, int* errors);
};

// Tested in order; the first row whose test holds picks the rule.
const MeshRule kMeshRules[] = {
    {[](const CheckerUtils&, const std::string& s) { return s.empty(); },
     [](AbaqusMeshChecker&, const Cursor&, int*, int*) { return 1; }},
    {[](const CheckerUtils&, const std::string& s) { return CheckerUtils::IsThinShell(s); },
     [](AbaqusMeshChecker& c, const Cursor& m, int* w, int* e) {
         return c.CheckShellMesh(m, w, e);
     }},
    {[](const CheckerUtils&, const std::string& s) {
         // A case-sensitive substring test, so a longer subtype containing these words matches
         // too.
         return s.find("Continuum Shell") != std::string::npos;
     },
     [](AbaqusMeshChecker& c, const Cursor& m, int* w, int* e) {
         return c.CheckContinuumShellMesh(m, w, e);
     }},
    {[](const CheckerUtils& u, const std::string& s) { return u.IsSolidCollector(s); },
     [](AbaqusMeshChecker& c, const Cursor& m, int* w, int* e) {
         return c.CheckSolidMesh(m, w, e);
     }},
    {[](const CheckerUtils&, const std::string& s) { return CheckerUtils::IsContactOrGap(s); },
     [](AbaqusMeshChecker& c, const Cursor& m, int* w, int* e) { return c.CheckGapMesh(m, w, e); }},
    {[](const CheckerUtils& u, const std::string& s) { return u.IsSpring(s); },
     [](AbaqusMeshChecker& c, const Cursor& m, int* w, int* e) {
         return c.CheckSpringMesh(m, w, e);
     }},
    {[](const CheckerUtils&, const std::string& s) {
         return CheckerUtils::IsBar(s) || CheckerUtils::IsBeam(s);
     },
     [](AbaqusMeshChecker& c, const Cursor& m, int* w, int* e) {
         return c.CheckBeamMesh(m, w, e);
     }},
    {[](const CheckerUtils&, const std::string& s) { return CheckerUtils::IsRigidLink(s); },
     [](AbaqusMeshChecker& c, const Cursor& m, int* w, int* e) {
         return c.CheckRigidLink(m, w, e);
     }},
    {[](const CheckerUtils&, const std::string& s) {
         return CheckerUtils::IsEdgeFaceConnection(s);
     },
     [](AbaqusMeshChecker& c, const Cursor& m, int* w, int*) {
         return c.CheckEdgeFaceConnection(m, w);
     }},
    {[](const CheckerUtils&, const std::string& s) { return CheckerUtils::IsWeld(s); },
     [](AbaqusMeshChecker& c, const Cursor& m, int*, int*) {
         // Nothing is judged here: the weld's nodes are only handed to the utilities as dependent
         // nodes.
         c.GetUtils()->AddDependentNodes(m);
         return 0;
     }},
    {[](const CheckerUtils&, const std::string&) { return true; },
     [](AbaqusMeshChecker& c, const Cursor& m, int* w, int* e) {
         // This row matches everything, so it must stay last; a row added after it would never be
         // reached.
         return c.CheckOtherMesh(m, w, e);
     }},
};

// Compared with whole step type names in CheckMassElementsLoaded.
const char* const kStaticStepTypes[] = {StepTypes::kLinearPerturbationStaticAnalysisStep,
                                        StepTypes::kGeneralAnalysisStep};

}  // namespace

// Unlike the base run, this one drops the answer of CheckLabelConflicts and goes on to the meshes.
int AbaqusMeshChecker::Run(int* warnings, int* errors) {
    FeModel& model = GetFeModel();
    ElemManager& elements = model.GetElemManager();
    CheckMeshExists(elements, errors);
    CheckLabelConflicts();
    const bool axisymmetric = CheckerUtils::IsAxisymmetricAnalysis(AnalysisType());
    if (axisymmetric) {
        CheckAxisymmetricPlane(model.GetNodeManager());
    }
    for (int index = 0; index < elements.NumCollectors(); ++index) {
        // For an empty collector the cursor is done from the start, so a rule called from here
        // must not assume a current element; CursorReads falls back to the collector's values in
        // that case.
        ElementIteratorColl cursor(&elements, index, 0);
        CheckMesh(cursor, warnings, errors);
        // Needs both an axisymmetric analysis and a fitting subtype, and comes on top of the rule
        // CheckMesh has already applied.
        if (axisymmetric && CheckerUtils::IsAxisymmetric2DType(cursor.GetCollectorSubtype())) {
            CheckAxisymmetricConnectivity(index);
        }
        AddTallies(cursor);
    }
    GetUtils()->AddTotalElements(elements.NumElements());
    // Must come after the loop, because AddTallies is what records that the model has concentrated
    // masses.
    CheckMassElementsLoaded(model.GetActiveSolution(), warnings);
    CheckUpdatePending();
    CheckMeshMatings();
    return 0;
}

// The selected rule's own answer is discarded; the return value only tells whether the collector
// had a subtype.
int AbaqusMeshChecker::CheckMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) {
    const std::string& subtype = cursor.GetCollectorSubtype();
    for (const MeshRule& rule : kMeshRules) {
        if (rule.matches(*GetUtils(), subtype)) {
            rule.check(*this, cursor, warnings, errors);
            // Ends the search at the first match. Without it the catch-all row would also run for
            // every collector.
            break;
        }
    }
    return subtype.empty() ? 1 : 0;
}

// Both targets are written unconditionally, so the caller need not initialise them but must not
// pass null.
int AbaqusMeshChecker::GetBeamOffsets(const Property&, double* first, double* second) {
    *first = 0.0;
    *second = 0.0;
    return 0;
}

// The base rule knows nothing of steps, so this override decides whether it applies. It returns at
// the first matching step, so a solution with one dynamic and two general steps can give the
// warning only once.
int AbaqusMeshChecker::CheckMassElementsLoaded(Solution* solution, int* warnings) {
    if (solution == nullptr) {
        return 0;
    }
    StepManager& steps = solution->GetStepManager();
    for (AttAccessProxy<StepManager> step(&steps); step.GetIndex() < steps.NumSteps(); ++step) {
        const std::string type = step.GetType();
        for (const char* staticType : kStaticStepTypes) {
            if (type == staticType) {
                // The qualified name calls the base version; an unqualified call would come back
                // to this override and recurse without end.
                return MeshChecker::CheckMassElementsLoaded(solution, warnings);
            }
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
