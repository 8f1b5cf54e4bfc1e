/*
 * Settles the loads and constraints states from the step's own applied LBCs during construction,
 * and leaves enforced displacements to the base class's later scan.
 */
#include "check/solution/DefaultStepInfo.h"

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {
namespace ModelCheck {

DefaultStepInfo::DefaultStepInfo(const AttAccessProxy<StepManager>& step, bool heatTransfer,
                                 bool axisymmetric)
    : AbaqusStepInfo(step, heatTransfer, axisymmetric) {
    ReadOpFlags();
    ScanStepLbcs();
}

DefaultStepInfo::~DefaultStepInfo() = default;

void DefaultStepInfo::ScanStepLbcs() {
    LbcManager& lbcs = GetStep().GetLbcManager();
    // kStateUnknown means not found yet, so a state already settled on entry is left alone. With
    // an applied load, a second load and then a constraint, the first sets the loads state, the
    // second changes nothing, and the third sets the constraints state and ends the loop.
    for (AttAccessProxy<LbcManager> lbc(&lbcs); lbc.GetIndex() < lbcs.NumLbcs(); ++lbc) {
        if (lbc.IsNotApplied()) {
            continue;
        }
        if (LoadsState() == kStateUnknown && lbc.GetCategory() == eLOAD) {
            SetLoadsState(kStateYes);
        }
        if (ConstraintsState() == kStateUnknown && lbc.GetCategory() == eCONSTRAINT) {
            SetConstraintsState(kStateYes);
        }
        if (LoadsState() != kStateUnknown && ConstraintsState() != kStateUnknown) {
            break;
        }
    }
    // A state still unknown after the full list becomes a definite no.
    if (LoadsState() == kStateUnknown) {
        SetLoadsState(kStateNo);
    }
    if (ConstraintsState() == kStateUnknown) {
        SetConstraintsState(kStateNo);
    }
}

}  // namespace ModelCheck
}  // namespace PelmorOrvia
