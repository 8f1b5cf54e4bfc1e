#pragma once

#include "check/solution/SolutionInfo.h"

namespace PelmorOrvia {
namespace ModelCheck {

// The solution information of an Abaqus check, built when it is made: constraints and
// enforced-displacement states kStateNotApplicable (the Abaqus check answers them per step);
// without steps (or without a solution) the steps state is kStateNo and the list stays empty;
// otherwise one entry per step, a FrequencyPerturbationStepInfo for a "Natural Frequency
// Extraction Step" (type compared whole) and a DefaultStepInfo for any other type, and the steps
// state kStateYes. Reading a step's type or attributes may throw; the failure passes out.
class AbaqusSolutionInfo : public SolutionInfo {
  public:
    explicit AbaqusSolutionInfo(Solution* solution);
    ~AbaqusSolutionInfo() override;

    // The solution's description is "Uncoupled Heat Transfer Analysis".
    bool IsHeatTransfer() const override;

  private:
    void BuildStepInfos();
};

}  // namespace ModelCheck
}  // namespace PelmorOrvia
