/*
 * Creates solutions and tracks which one is active, as a reference in the SIM record.
 * CreateSolution first adds the child, then fills in its texts and tables, which MemSolution reads
 * back under the same names.
 */
#include "memhost/proxies/MemSolutionManager.h"
#include "memhost/Vector3.h"

#include "memhost/proxies/MemSolution.h"

namespace Memhost {

Tarvik::Caeapi::ISolution* MemSolutionManager::GetActiveSolution() const {
    return Proceed("GetActiveSolution") ? Make<MemSolution>(Record().Ref("activeSolution"))
                                        : nullptr;
}

Tarvik::Caeapi::ISolution* MemSolutionManager::CreateSolution(const char* name,
                                                              const char* solverName,
                                                              const char* analysisType,
                                                              const char* description) {
    Key key = CreateChild("CreateSolution", "solutions", EntityKind::Solution, analysisType, name,
                          HighestLabel("solutions") + 1);
    if (key != 0) {
        EntityRecord& solution = Db().Entity(key);
        solution.texts["solverName"] = TextArg(solverName);
        // One argument serves as entity type, analysis type and solution type, so the three start
        // out equal.
        solution.texts["analysisType"] = TextArg(analysisType);
        solution.texts["solutionType"] = TextArg(analysisType);
        // The main table must exist by now, since its name is what carries the description.
        Db().Table(solution.Table("main")).name = TextArg(description);
        // The solver name is handed to the schema lookup for this table;
        // MemSolution::GetSolverParameterTable finds the result under "solver".
        solution.tables["solver"] = Db().AddSchemaTable(EntityKind::Solution, TextArg(solverName),
                                                        "solver", "Solver Parameters");
    }
    return Make<MemSolution>(key);
}

void MemSolutionManager::SetActiveSolution(Tarvik::Caeapi::ISolution* solution) {
    if (Proceed("SetActiveSolution")) {
        Record().refs["activeSolution"] = KeyOf(solution);
    }
}

}  // namespace Memhost
