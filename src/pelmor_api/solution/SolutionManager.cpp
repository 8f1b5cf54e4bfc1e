/*
 * Holds the model's solutions and moves them between the module and the host. Reading appends a
 * copy of the host's active solution; sending walks the held solutions in order, creates a host
 * solution for each, fills it and activates one at the end. The agent and the default texts are
 * used when a solution is made, so they have to be set before AddDefaultSolution or
 * InitializeFromORVIA.
 */
#include "pelmor_api/solution/SolutionManager.h"

#include <cstddef>
#include <utility>

#include "caeapi/IPropertyTable.h"
#include "caeapi/ISolution.h"
#include "caeapi/ISolutionManager.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/SendAttributes.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

namespace {

// Result codes of SendToORVIA beside 0 and -1.
constexpr int kSolutionRefused = 99;
// Added to the step manager's result, so its -1 comes out as 299 and stays distinct from -1 for an
// empty handle and from 99.
constexpr int kStepFailureBase = 300;

}  // namespace

SolutionManager::SolutionManager() = default;

SolutionManager::~SolutionManager() = default;

Solution& SolutionManager::GetSolution(int index) {
    // Negative indices are refused before the cast to size_t, which would turn -1 into a huge
    // position.
    if (index < 0 || index >= NumSolutions()) {
        throw Exception("SolutionManager::GetSolution index out of range");
    }
    return solutions[static_cast<std::size_t>(index)];
}

Solution* SolutionManager::GetActiveSolution() {
    for (Solution& solution : solutions) {
        if (solution.IsActive()) {
            return &solution;
        }
    }
    return nullptr;
}

void SolutionManager::SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) {
    // Solutions already held keep the agent they were made with; SendToORVIA writes attributes
    // with this newer one.
    agent = std::move(newAgent);
}

void SolutionManager::AddDefaultSolution() {
    Solution solution;
    solution.SetAgent(agent);
    solution.SetSolverName(defaultSolverName);
    solution.SetAnalysisType(defaultAnalysisType);
    solution.SetActive(true);
    // Solution declares its copy operations and so has no move constructor: this copies the texts
    // and caches, while the stored solution shares the managers of the local one.
    solutions.push_back(std::move(solution));
}

int SolutionManager::InitializeFromORVIA(
    const std::shared_ptr<const Tarvik::Caeapi::ISolutionManager>& host, int lbcMask) {
    if (host == nullptr) {
        return -1;
    }
    // The marks are cleared before the host is asked, so no held solution is active if the host
    // has no active one or if reading it throws.
    for (Solution& solution : solutions) {
        solution.SetActive(false);
    }
    // A SIM may hold no solution yet.
    std::shared_ptr<const Tarvik::Caeapi::ISolution> active =
        HostObjectOrNone(host->GetActiveSolution()).Take();
    if (active == nullptr) {
        return 0;
    }
    Solution solution(agent);
    // The result needs no check: -1 stands for an empty handle, and that case has returned above.
    solution.InitializeFromORVIA(active, lbcMask);
    solution.SetActive(true);
    solutions.push_back(std::move(solution));
    return 0;
}

int SolutionManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ISolutionManager>& host,
                                 const LbcManager& modelLbcs) {
    if (host == nullptr) {
        return -1;
    }
    std::shared_ptr<Tarvik::Caeapi::ISolution> activeHost;
    for (Solution& solution : solutions) {
        // A callable rather than a string, so the text is put together only when it is called for.
        auto what = [&] { return "solution \"" + solution.GetName() + "\""; };
        std::shared_ptr<Tarvik::Caeapi::ISolution> created =
            SentHostObject(
                host->CreateSolution(solution.GetName().c_str(), solution.GetSolverName().c_str(),
                                     solution.GetAnalysisType().c_str(),
                                     solution.GetDescription().c_str()),
                what)
                .Take();
        if (created == nullptr) {
            return kSolutionRefused;
        }
        SendAttributes(agent, solution.GetAttributes(),
                       SentHostObject(created->GetPropertyTable(), [&] {
                           return "the settings of " + what();
                       }).Take());
        SendAttributes(agent, solution.GetSolverParamAttributes(),
                       SentHostObject(created->GetSolverParameterTable(), [&] {
                           return "the solver parameters of " + what();
                       }).Take());
        // The groups are filled with host LBCs that modelLbcs created, so those have to exist
        // before the solutions are sent.
        solution.GetLbcManager().AddToHostSolution(created, modelLbcs);
        const int stepResult = solution.GetStepManager().SendToORVIA(created, modelLbcs);
        if (stepResult != 0) {
            return stepResult + kStepFailureBase;
        }
        if (solution.IsActive()) {
            activeHost = created;
        }
        created->Update();
    }
    // Empty when no held solution is marked active; the host is then not asked to switch.
    if (activeHost != nullptr) {
        host->SetActiveSolution(activeHost.get());
    }
    return 0;
}

}  // namespace PelmorOrvia
