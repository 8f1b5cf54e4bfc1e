/*
 * Reads a solution's texts, flags and tables from its record, and turns references and child keys
 * into step and load group proxies. Steps are children in the "steps" list, while the active step
 * is a separate reference that this class only reads.
 */
#include "memhost/proxies/MemSolution.h"

#include "memhost/proxies/MemLbcGroup.h"
#include "memhost/proxies/MemStep.h"

namespace Memhost {

const char* MemSolution::GetSolverName() const {
    return Answer("GetSolverName", Record().Text("solverName"));
}

const char* MemSolution::GetSolutionType() const {
    return Answer("GetSolutionType", Record().Text("solutionType"));
}

const char* MemSolution::GetAnalysisType() const {
    return Answer("GetAnalysisType", Record().Text("analysisType"));
}

bool MemSolution::IsAxisymmetric() const {
    return Answer("IsAxisymmetric", Record().Flag("axisymmetric"));
}

bool MemSolution::HasOverlappingConstraints() const {
    return Answer("HasOverlappingConstraints", Record().Flag("overlappingConstraints"));
}

Tarvik::Caeapi::IPropertyTable* MemSolution::GetSolverParameterTable() const {
    return TableOf("GetSolverParameterTable", "solver");
}

Tarvik::Caeapi::IStep* MemSolution::GetActiveStep() const {
    return Proceed("GetActiveStep") ? Make<MemStep>(Record().Ref("activeStep")) : nullptr;
}

int MemSolution::GetNumSteps() const {
    return CountOf("GetNumSteps", "steps");
}

Tarvik::Caeapi::IStep* MemSolution::GetStep(int index) const {
    return Make<MemStep>(ChildAt("GetStep", "steps", index));
}

Tarvik::Caeapi::IStep* MemSolution::CreateStep(const char* type, const char* name) {
    // The label is one above the highest in use: after 1, 2 and 7 comes 8.
    return Make<MemStep>(CreateChild("CreateStep", "steps", EntityKind::Step, type, name,
                                     HighestLabel("steps") + 1));
}

Tarvik::Caeapi::ILbcGroup* MemSolution::GetLbcGroup(int kind) const {
    // A load group is addressed by the solution's key plus a kind, not by a key of its own, so a
    // kind that IsKind rejects gives null instead of a proxy.
    return Proceed("GetLbcGroup") && MemLbcGroup::IsKind(kind) ? Make<MemLbcGroup>(GetKey(), kind)
                                                               : nullptr;
}

void MemSolution::Update() {
    if (Proceed("Update")) {
        // Counts the calls that Proceed lets through; no other data is refreshed.
        Record().SetInt("updates", Record().Int("updates") + 1);
    }
}

}  // namespace Memhost
