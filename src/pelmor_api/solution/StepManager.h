#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/attributes/AttAccessCursor.h"
#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/attributes/AttAccessProxy.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/solution/Step.h"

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

// The cursor over the steps of a StepManager, declared with the manager below.
template <>
class AttAccessProxy<StepManager>;

// The steps of one solution, in order: for a solution read from the host one step per host step,
// in the host's order; for a solution the importer builds, the steps it adds. Each step holds its
// own LbcManager with the loads, constraints and simulation objects of that step.
//
// The typed getters of the base read the current step's attribute cache, then the property table
// of the host step. Steps are held by value: a reference to one stays valid only until the next
// step is appended; cursors hold an index and stay valid.
//
// Failures thrown as Exception: "StepManager::cache index out of range", "Invalid cacheNum for
// StepManager::cache" (with the number), "StepManager::orviapt index out of range",
// "StepManager::GetStep index out of range", "Null step" and "Null step property table"
// (GetStepType), "NULL LbcManager in StepManager::InitializeFromORVIA".
class StepManager : public AttAccessNthOrvia<StepManager> {
  public:
    StepManager();
    StepManager(const StepManager&) = delete;
    StepManager& operator=(const StepManager&) = delete;
    ~StepManager();

    int NumSteps() const { return static_cast<int>(steps.size()); }
    // The step at the index; outside the steps: Exception "StepManager::GetStep index out of
    // range".
    const Step& GetStep(int index) const;

    // The owner side of the typed getters: one attribute cache per step. The index is checked
    // before the cache number.
    int NumCaches() const { return 1; }
    Attributes& cache(int index, int cacheNum);
    // The value of that name in the property table of the host step the step was read from
    // (asked of the host every time); empty without a host solution, a host step, a table or the
    // value.
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name, int index);

    // The step type: with a host solution, the name of the host step's property table (a host
    // that gives no step throws "Null step", a step without a table "Null step property table");
    // without one, the step's own type.
    std::string GetStepType(int index) const;

    // Keeps the agent for the typed getters and for the steps added or loaded from now on.
    void SetAgent(std::shared_ptr<AttOrviaAgent> newAgent);

    // Appends one step per host step of the solution, in host order, keeping the host's index of
    // each (an index the host answers with no step is skipped). A step is active when its name
    // equals the name of the host's active step, or the empty name when the host has none. Each
    // step's LbcManager reads the host step's groups under the LBC mask (1 loads, 2 constraints,
    // 4 simulation objects). Nothing is matched against steps already held. -1 for an empty
    // handle, else 0.
    int InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::ISolution>& solution,
                            int lbcMask);
    // Appends a step the module made, at index NumSteps, with a copy of the attributes.
    void Add(const std::string& name, const std::string& type, const Attributes& attributes);

    // Sends every step, in order, to the host solution. A step takes over a host step of its type
    // (the name of the host step's property table): among the host steps not taken yet, the last
    // one that bears the step's name, else the first one of the type; the host step is renamed to
    // the step's name. Without such a host step a new one is created (ISolution::CreateStep). A
    // host step with a property table receives the step's attributes, and the host LBCs that
    // modelLbcs created for the step's records go into its groups. Host steps no step takes stay
    // as they are. -1 for an empty handle or when the host refuses to create a step (steps sent
    // before stay), else 0.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ISolution>& solution,
                    const LbcManager& modelLbcs);

  private:
    std::vector<Step> steps;
    std::shared_ptr<const Tarvik::Caeapi::ISolution> hostSolution;
};

// A cursor over the steps of a StepManager: the typed getters of the step (AttAccessCursor) and
// its own fields.
template <>
class AttAccessProxy<StepManager>
    : public AttAccessCursor<AttAccessProxy<StepManager>, StepManager> {
  public:
    explicit AttAccessProxy(StepManager* entries, int at = 0)
        : AttAccessCursor<AttAccessProxy<StepManager>, StepManager>(entries, at) {}

    const std::string& GetName() const { return manager->GetStep(index).name; }
    // The step type, as StepManager::GetStepType answers it.
    std::string GetType() const { return manager->GetStepType(index); }
    // The step's own loads, constraints and simulation objects.
    LbcManager& GetLbcManager() const { return *manager->GetStep(index).lbcs; }
};

}  // namespace PelmorOrvia
