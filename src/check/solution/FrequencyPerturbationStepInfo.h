#pragma once

#include "check/solution/AbaqusStepInfo.h"

namespace PelmorOrvia {
namespace ModelCheck {

// The information of a "Natural Frequency Extraction Step": it needs neither loads nor
// constraints, so both states are kStateNotApplicable whatever LBCs the step holds.
class FrequencyPerturbationStepInfo : public AbaqusStepInfo {
  public:
    FrequencyPerturbationStepInfo(const AttAccessProxy<StepManager>& step, bool heatTransfer,
                                  bool axisymmetric);
    ~FrequencyPerturbationStepInfo() override;
};

}  // namespace ModelCheck
}  // namespace PelmorOrvia
