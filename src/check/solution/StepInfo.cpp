/*
 * Copies the step handle and both analysis flags at construction; the three states stay unknown
 * until set.
 */
#include "check/solution/StepInfo.h"

namespace PelmorOrvia {
namespace ModelCheck {

StepInfo::StepInfo(const AttAccessProxy<StepManager>& step, bool heatTransfer, bool axisymmetric)
    : step(step), heatTransfer(heatTransfer), axisymmetric(axisymmetric) {}

StepInfo::~StepInfo() = default;

}  // namespace ModelCheck
}  // namespace PelmorOrvia
