/*
 * Supplies the mesh run that solver-specific checkers build on, together with the model-wide
 * checks and the property reads their rules share. The base Run first looks at the mesh as a
 * whole, then sends each non-empty collector through CheckMesh and adds it to the tallies, and
 * ends with mass elements, pending updates and mesh matings. The utilities object carries the
 * state between these steps: AddTallies writes the element counts and the concentrated mass flag,
 * and later checks read them. Problems are logged, and only a label conflict makes Run stop early.
 */
#include "check/mesh/MeshChecker.h"

#include "check/logging/ModelCheckLogger.h"
#include "check/mesh/CursorReads.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/MeshMatingManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {

namespace {

// The subtype of collector index; the cursor reads it whether or not the collector has elements.
std::string SubtypeOf(ElemManager& elements, int index) {
    // The subtype is returned by value, so it outlives the temporary cursor it is read from.
    return ElementIteratorColl(&elements, index, 0).GetCollectorSubtype();
}

// Whether every collector's subtype satisfies the test; the scan stops at the first that fails.
template <class Test>
bool EveryCollector(ElemManager& elements, Test test) {
    // A model without collectors satisfies any test, so callers have to rule that case out first,
    // as CheckMeshExists does.
    for (int index = 0; index < elements.NumCollectors(); ++index) {
        if (!test(SubtypeOf(elements, index))) {
            return false;
        }
    }
    return true;
}

}  // namespace

MeshChecker::MeshChecker(FeModel& model, int flags, int mode, CheckerUtils* utilities)
    : Checker(model, flags, mode, utilities) {}

MeshChecker::~MeshChecker() = default;

// The answer of CheckMeshExists is ignored, so a missing mesh is logged and the model-wide checks
// still run.
int MeshChecker::Run(int* warnings, int* errors) {
    FeModel& model = GetFeModel();
    ElemManager& elements = model.GetElemManager();
    CheckMeshExists(elements, errors);
    // Stopping here also means that no collector is tallied and no element total is added for
    // later checks to use.
    if (CheckLabelConflicts() != 0) {
        return 1;
    }
    if (CheckerUtils::IsAxisymmetricAnalysis(AnalysisType())) {
        CheckAxisymmetricPlane(model.GetNodeManager());
    }
    for (int index = 0; index < elements.NumCollectors(); ++index) {
        ElementIteratorColl cursor(&elements, index, 0);
        // Skipping an empty collector also skips its tallies, so a concentrated mass collector
        // without elements does not set the mass flag in this run.
        if (cursor.Done()) {
            continue;
        }
        CheckMesh(cursor, warnings, errors);
        AddTallies(cursor);
    }
    GetUtils()->AddTotalElements(elements.NumElements());
    // Reads the mass flag that AddTallies sets in the loop above, so it cannot move ahead of it.
    CheckMassElementsLoaded(model.GetActiveSolution(), warnings);
    CheckUpdatePending();
    CheckMeshMatings();
    return 0;
}

// True only when the property can be read and holds false. A read that throws answers false, so a
// property that cannot be read does not count as unset.
bool MeshChecker::IsPropertyUnset(const Property& property, const std::string& name) {
    try {
        return !property.GetBool(name);
    } catch (...) {
        return false;
    }
}

// Any exception from the read becomes -1, so callers test the id instead of catching.
int MeshChecker::GetMaterialId(const ElementIteratorColl&, const Property& property,
                               const std::string& name) {
    try {
        return property.GetMaterial(name);
    } catch (...) {
        return -1;
    }
}

// Unlike the two reads above, this one catches nothing, so an exception from GetMov reaches the
// caller.
int MeshChecker::GetInheritedMov(const Property& property, int elementId, const std::string& name) {
    return property.GetMov(name, elementId);
}

// Answers 0 both for an absent value and for a stored 0; a caller cannot tell the two apart.
int MeshChecker::GetElementIntAttribute(const ElementIteratorColl& cursor,
                                        const std::string& name) {
    // The lookup below needs the id of a current element, which a finished cursor does not have.
    if (cursor.Done()) {
        return 0;
    }
    EADManager& data = cursor.GetManager()->GetAssociatedData();
    return data.HasValue(name, cursor.GetId()) ? data.GetInteger(name, cursor.GetId()) : 0;
}

// Tests from the most general fault to the most special and returns at the first, so at most one
// of the three errors is logged. The later tests rely on the first having excluded a model without
// collectors.
int MeshChecker::CheckMeshExists(ElemManager& elements, int*) {
    CheckerUtils& utils = *GetUtils();
    if (elements.NumCollectors() == 0) {
        Log().LogWithHeader("FATAL ERROR", ModelCheckLogger::kError,
                            "There is no mesh in the part.");
        Log().Log(ModelCheckLogger::kDetail,
                  "This will produce a singularity problem in the analysis.\nJob is not ready to "
                  "submit to the solver.\nACTION: Create a valid mesh.");
        return 1;
    }
    // Two mass collectors alone give the error; a single collector of another type next to them is
    // enough to pass.
    if (EveryCollector(elements, [&utils](const std::string& type) {
            return utils.IsConcentratedMass(type);
        })) {
        Log().LogWithHeader("FATAL ERROR", ModelCheckLogger::kError,
                            "There are no 1-D, 2-D or 3-D mesh in the part.");
        Log().Log(ModelCheckLogger::kDetail, "ACTION: Create a valid 1-D, 2-D or 3-D mesh.");
        return 1;
    }
    if (CheckerUtils::IsStructuralAnalysis(AnalysisType()) &&
        EveryCollector(elements, CheckerUtils::IsRigidLink)) {
        Log().Log(ModelCheckLogger::kError, "Mesh \"%s\" does not have connected beams or bars.",
                  ElementIteratorColl(&elements, 0, 0).GetCollectorName());
        // Collector 0 lends its name to the message above although the finding concerns all
        // collectors; it is sure to exist because the empty case has returned.
        Log().Log(ModelCheckLogger::kDetail,
                  "Job is not ready to submit to the solver.\nACTION: Use beams or bars with "
                  "rigids to give a feasible solution.");
        return 1;
    }
    return 0;
}

int MeshChecker::AxisymmetricPlaneMessageLevel() {
    return ModelCheckLogger::kError;
}

// Warns only when the solution is not dynamic, a concentrated mass has been tallied and no
// acceleration load was found. The mass flag comes from AddTallies, so the answer is meaningful
// only after the collectors have been visited.
int MeshChecker::CheckMassElementsLoaded(Solution* solution, int*) {
    if (solution == nullptr) {
        return 0;
    }
    const CheckerUtils& utils = *GetUtils();
    if (utils.IsDynamicSolution(solution->GetDescription()) || !utils.HasConcentratedMass() ||
        utils.HasAccelerationLoad()) {
        return 0;
    }
    Log().Log(ModelCheckLogger::kWarning,
              "There are mass elements in the part, but no gravity or centrifugal loads.\nThe "
              "mass elements will be ignored in the analysis.");
    Log().Log(ModelCheckLogger::kDetail, "SUGGESTION: Apply a gravity or centrifugal load.");
    return 1;
}

// The same rule for a solution type given as text, with three more types exempt. These are
// compared whole, so "SOL 200" does not match the "SOL 200 - MU" exemption.
int MeshChecker::CheckMassElementsLoadedForType(const std::string& solutionType) {
    const CheckerUtils& utils = *GetUtils();
    if (utils.IsDynamicSolution(solutionType) || solutionType == "SOL 107" ||
        solutionType == "SOL 110" || solutionType == "SOL 200 - MU" ||
        !utils.HasConcentratedMass() || utils.HasAccelerationLoad()) {
        return 0;
    }
    Log().Log(ModelCheckLogger::kWarning,
              "There are mass elements in the part, but no gravity or centrifugal loads.\nThe "
              "mass elements will be ignored in the analysis.");
    Log().Log(ModelCheckLogger::kDetail, "SUGGESTION: Apply a gravity or centrifugal load.");
    return 1;
}

// Answers the property id, or -1 when a required attribute is absent. A required id of 0 or less
// is logged and still returned, so callers must check for a positive id before using it. With
// required false nothing is logged and the id is passed on as read.
int MeshChecker::CheckPhysicalProperty(const ElementIteratorColl& cursor, const char* attribute,
                                       int*, int*, bool required) {
    // The reads go through CursorReads, so the check also works for a collector without elements.
    if (required && !CursorReads::Has(cursor, attribute)) {
        Solution* solution = GetFeModel().GetActiveSolution();
        Log().Log(ModelCheckLogger::kError,
                  "Mesh \"%s\" is expected to have a physical property but none can be defined or "
                  "the one defined is of incompatible type.",
                  cursor.GetCollectorName());
        // The solver name is left empty when no solution is active, which avoids reading through a
        // null pointer.
        Log().Log(ModelCheckLogger::kDetail,
                  "Verify that the mesh and/or physical property is compatible with the %s solver.",
                  solution != nullptr ? solution->GetSolverName() : std::string());
        return -1;
    }
    const int id = CursorReads::PhysProp(cursor, attribute);
    if (required && id <= 0) {
        Log().Log(ModelCheckLogger::kError,
                  "There is no physical property table assigned to mesh \"%s\".",
                  cursor.GetCollectorName());
        Log().Log(ModelCheckLogger::kDetail,
                  "ACTION: Edit element collector container and assign a physical property table "
                  "to it.");
    }
    return id;
}

// The answer 1 ends the base Run, while the Abaqus run ignores it and continues.
int MeshChecker::CheckLabelConflicts() {
    if (!GetFeModel().HasLabelConflict()) {
        return 0;
    }
    Log().Log(ModelCheckLogger::kError, "There are labelling conflicts.");
    Log().Log(ModelCheckLogger::kDetail,
              "ACTION: Load the assembly FEM and resolve the conflicts using the \"Assembly Label "
              "Manager...\" dialog (accessible via the RMB in the \"Simulation Navigator\").");
    return 1;
}

// Only reports the state: it neither triggers the update nor changes what Run answers.
int MeshChecker::CheckUpdatePending() {
    if (!GetFeModel().IsUpdatePending()) {
        return 0;
    }
    Log().Log(ModelCheckLogger::kError, "There is an update pending.");
    Log().Log(ModelCheckLogger::kDetail,
              "If the job is submitted before an update, the results will not reflect the "
              "changes made to the part.\nSUGGESTION: Perform an FEM update or use "
              "File->Simulation->Export to write out the model data without an update.");
    return 1;
}

// Returns at the first mating that qualifies, so a model with several of them gets one warning,
// naming the first by index.
int MeshChecker::CheckMeshMatings() {
    MeshMatingManager& matings = GetFeModel().GetMeshMatingManager();
    for (int index = 0; index < matings.NumMeshMatings(); ++index) {
        const MeshMatingEntry& entry = matings.GetMeshMating(index);
        // An invalid entry is skipped before its mating is fetched, and the mating's own validity
        // is tested again before its other values are read.
        if (!entry.IsValid()) {
            continue;
        }
        const MeshMating mating = entry.GetMating();
        // Type 0 is the kind the message calls glued. All conditions must hold: a glued,
        // non-coincident mating with 0 constraint elements is reported, while one with a single
        // constraint element passes.
        if (mating.IsValid() && mating.GetMatingType() == 0 && !mating.IsCoincident() &&
            mating.NumConstraintElements() == 0) {
            Log().Log(ModelCheckLogger::kWarning,
                      "No constraint elements were created for glued non-coincident mesh mating "
                      "\"%s\".",
                      entry.GetName());
            Log().Log(ModelCheckLogger::kDetail,
                      "SUGGESTION: Try reversing the direction of the mesh mating.");
            return 1;
        }
    }
    return 0;
}

// Called once for each visited collector, since the counts add up and a second call would count
// its elements twice.
void MeshChecker::AddTallies(const ElementIteratorColl& cursor) {
    CheckerUtils& utils = *GetUtils();
    const std::string& type = cursor.GetCollectorSubtype();
    // The solid test comes first, so a subtype that satisfied both tests would be counted as solid
    // only.
    if (utils.IsSolidCollector(type)) {
        utils.AddSolidElements(cursor.NumElements());
    } else if (utils.IsNonStructuralType(type)) {
        utils.AddNonStructuralElements(cursor.NumElements());
    }
    // Separate from the counts above, so a collector can add to the non-structural count and set
    // the flag as well. Once the flag is set, the subtype test is skipped.
    if (!utils.HasConcentratedMass() && utils.IsConcentratedMass(type)) {
        utils.SetHasConcentratedMass();
    }
}

// Without an active solution the empty string is what the analysis type tests receive, so callers
// need no null check of their own.
std::string MeshChecker::AnalysisType() {
    Solution* solution = GetFeModel().GetActiveSolution();
    return solution != nullptr ? solution->GetAnalysisType() : std::string();
}

}  // namespace PelmorOrvia
