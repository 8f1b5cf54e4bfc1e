#pragma once

#include "check/solution/AbaqusStepInfo.h"

namespace PelmorOrvia {
namespace ModelCheck {

// The information of a step of any type but a natural-frequency extraction. The loads and
// constraints states are read when it is made, from the step's applied LBCs: yes when one of the
// category is applied, else no.
class DefaultStepInfo : public AbaqusStepInfo {
  public:
    DefaultStepInfo(const AttAccessProxy<StepManager>& step, bool heatTransfer, bool axisymmetric);
    ~DefaultStepInfo() override;

  private:
    void ScanStepLbcs();
};

}  // namespace ModelCheck
}  // namespace PelmorOrvia
