#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/solution/Solution.h"

namespace Tarvik {
namespace Caeapi {
class ISolutionManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;
class LbcManager;

// The solutions of the model: the host's active solution when the model is read from the host,
// or the solution the module makes for an import, with the solver name and analysis type the
// model is built for. At most one is active after loading; GetActiveSolution answers the first
// active one.
//
// Each Solution answers its own attributes; the manager holds them by value, so a pointer to one
// stays valid only until the next solution is appended (a solution's steps and loads are shared
// by its copies and stay where they are).
class SolutionManager {
  public:
    SolutionManager();
    SolutionManager(const SolutionManager&) = delete;
    SolutionManager& operator=(const SolutionManager&) = delete;
    ~SolutionManager();

    int NumSolutions() const { return static_cast<int>(solutions.size()); }
    // The solution at the index, in the order added; outside the solutions: Exception
    // "SolutionManager::GetSolution index out of range".
    Solution& GetSolution(int index);
    // The first active solution; null when none is active.
    Solution* GetActiveSolution();

    // The agent every solution the manager makes is given.
    void SetAgent(std::shared_ptr<AttOrviaAgent> newAgent);
    // The texts a default solution is made with.
    void SetSolverName(const std::string& text) { defaultSolverName = text; }
    void SetAnalysisType(const std::string& text) { defaultAnalysisType = text; }

    // Appends an empty, active solution with the agent, the default solver name and the default
    // analysis type.
    void AddDefaultSolution();

    // Clears the active mark of every solution held, then appends the host's active solution,
    // read with its loads and steps under the LBC mask (see Solution::InitializeFromORVIA), as
    // the active one. A host without an active solution adds nothing. -1 for an empty handle,
    // else 0; failures of the reading pass through.
    int InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::ISolutionManager>& host,
                            int lbcMask);

    // Creates a new host solution for every solution, in order: from its name, solver name,
    // analysis type and description; then writes its attributes and solver parameters, puts the
    // host LBCs that modelLbcs created for its records into the host solution's groups, sends its
    // steps (StepManager::SendToORVIA) and updates the host solution. The host solution of the
    // last active solution becomes the host's active one.
    //
    // 0 on success; -1 for an empty handle; 99 when the host creates no solution; 300 plus the
    // step manager's result when sending the steps fails. Solutions sent before a failure stay in
    // the host, and the host's active solution is then left as it was.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ISolutionManager>& host,
                    const LbcManager& modelLbcs);

  private:
    std::vector<Solution> solutions;
    std::shared_ptr<AttOrviaAgent> agent;
    std::string defaultSolverName;
    std::string defaultAnalysisType;
};

}  // namespace PelmorOrvia
