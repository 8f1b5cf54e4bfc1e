#pragma once

#include <memory>
#include <string>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/attributes/OwnAttAccess.h"
#include "pelmor_api/solution/SolverParams.h"

namespace Tarvik {
namespace Caeapi {
class IPropertyValue;
class ISolution;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;
class LbcManager;
class StepManager;

// One solution of the model: its texts, its attributes, its solver parameters, its own loads,
// constraints and simulation objects (an LbcManager) and its steps (a StepManager). A solution is
// either read from the host's solution (InitializeFromORVIA) or made by the module and filled by
// the importer through the setters and its attribute lists.
//
// The solution is the owner of its own attribute access: the getters read its cache, then the
// host solution's property table; the solver-parameter getters read the SolverParams the same way
// over the solver-parameter table. Attributes are read from the host on first demand only.
//
// Copying copies the texts, the flags, both caches and the host handles, and shares the
// LbcManager and the StepManager: a copy and its source see the same loads and steps. The
// managers are never empty.
//
// Failures thrown as Exception: "Invalid num in Solution::cache" (with the number), "Null
// solution property table" (GetDescription), "NULL LbcManager in Solution::InitializeFromORVIA";
// the getters' failures (UnknownProperty for a name neither the cache nor the host has).
class Solution : private OwnAttAccess<Solution> {
  public:
    // Empty texts and caches, new managers, not axisymmetric, not active, no host, no agent.
    Solution();
    // The same, with the agent given to the getters, the solver parameters and both managers.
    explicit Solution(std::shared_ptr<AttOrviaAgent> agent);
    Solution(const Solution& other) = default;
    Solution& operator=(const Solution& other) = default;
    ~Solution();

    // Keeps the agent and gives it to the getters, the LbcManager, the StepManager and the solver
    // parameters.
    void SetAgent(std::shared_ptr<AttOrviaAgent> agent);

    // Reads the host solution's name, solver name, solution type, analysis type and axisymmetric
    // flag, then its own loads, constraints and simulation objects and its steps under the LBC
    // mask (1 loads, 2 constraints, 4 simulation objects). -1 for an empty handle (nothing
    // changes), else 0; failures of the LBC and step loading pass through.
    int InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::ISolution>& host,
                            int lbcMask);

    // The typed getters of the solution's attributes.
    using OwnAttAccess<Solution>::Has;
    using OwnAttAccess<Solution>::GetDouble;
    using OwnAttAccess<Solution>::GetInteger;
    using OwnAttAccess<Solution>::GetString;

    // The solver parameters. A blank double answers -777777, which stays in the cache.
    bool HasSolverParam(const std::string& parameter) { return solverParams.Has(parameter); }
    int GetSolverParamInteger(const std::string& parameter) {
        return solverParams.GetInteger(parameter);
    }
    double GetSolverParamDouble(const std::string& parameter);
    bool GetSolverParamBool(const std::string& parameter) {
        return solverParams.GetBool(parameter);
    }
    std::string GetSolverParamString(const std::string& parameter) {
        return solverParams.GetString(parameter);
    }

    const std::string& GetName() const { return name; }
    const std::string& GetSolverName() const { return solverName; }
    const std::string& GetSolutionType() const { return solutionType; }
    const std::string& GetAnalysisType() const { return analysisType; }
    void SetName(const std::string& text) { name = text; }
    void SetSolverName(const std::string& text) { solverName = text; }
    void SetSolutionType(const std::string& text) { solutionType = text; }
    void SetAnalysisType(const std::string& text) { analysisType = text; }
    void SetDescription(const std::string& text) { description = text; }

    // The attribute cache (cache 0) and the solver parameters' cache.
    Attributes& GetAttributes() { return attributes; }
    Attributes& GetSolverParamAttributes() { return solverParams.GetAttributes(); }

    void SetActive(bool on) { active = on; }
    bool IsActive() const { return active; }

    int NumSteps() const;
    StepManager& GetStepManager() const { return *steps; }
    LbcManager& GetLbcManager() const { return *lbcs; }

    // With a host solution, the name of its property table; without one, the description set.
    std::string GetDescription() const;
    // A host solution is bound or a description is set.
    bool IsDefined() const { return hostSolution != nullptr || !description.empty(); }
    bool HasHostSolution() const { return hostSolution != nullptr; }
    // With a host solution, the host's flag as read; without one, whether the solution type
    // contains "Axisymmetric" (case-sensitive).
    bool IsAxisymmetric() const;
    // The host solution's answer; false without one.
    bool HasOverlappingConstraints() const;

    // The owner side of the attribute access: cache 0 is the attribute list; any other number
    // throws.
    int NumCaches() const { return 1; }
    Attributes& cache(int cacheNum);
    // The value of that name in the host solution's property table; empty without a host
    // solution, a table or the value.
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& propertyName) const;

  private:
    std::string name;
    std::string solverName;
    std::string solutionType;
    std::string analysisType;
    // Used only without a host solution.
    std::string description;
    Attributes attributes;
    SolverParams solverParams;
    std::shared_ptr<LbcManager> lbcs;
    std::shared_ptr<StepManager> steps;
    bool axisymmetric = false;
    std::shared_ptr<const Tarvik::Caeapi::ISolution> hostSolution;
    bool active = false;
};

}  // namespace PelmorOrvia
