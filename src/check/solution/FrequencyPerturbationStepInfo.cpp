/*
 * Marks both states as not applicable, so the step counts as complete, yet still reads the two
 * options because they can drop what earlier steps carry.
 */
#include "check/solution/FrequencyPerturbationStepInfo.h"

namespace PelmorOrvia {
namespace ModelCheck {

FrequencyPerturbationStepInfo::FrequencyPerturbationStepInfo(
    const AttAccessProxy<StepManager>& step, bool heatTransfer, bool axisymmetric)
    : AbaqusStepInfo(step, heatTransfer, axisymmetric) {
    ReadOpFlags();
    SetLoadsState(kStateNotApplicable);
    SetConstraintsState(kStateNotApplicable);
}

FrequencyPerturbationStepInfo::~FrequencyPerturbationStepInfo() = default;

}  // namespace ModelCheck
}  // namespace PelmorOrvia
