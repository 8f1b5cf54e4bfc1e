/*
 * Holds what an Abaqus step says about replacing earlier loads and boundary conditions, and finds
 * its enforced displacements on demand. The constructor leaves both options false, so a subclass
 * has to call ReadOpFlags before the checker asks for them. The answer about enforced
 * displacements is kept in the state, and later calls return it without going through the LBCs
 * again.
 */
#include "check/solution/AbaqusStepInfo.h"

#include <memory>

#include "check/solution/AbaqusAxisymmetricLbc.h"
#include "check/solution/AbaqusStructuralLbc.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {
namespace ModelCheck {

namespace {

// The step's bool attribute; false when the step does not have it.
bool OptionalBool(const AttAccessProxy<StepManager>& step, const char* name) {
    return step.Has(name) && step.GetBool(name);
}

}  // namespace

AbaqusStepInfo::AbaqusStepInfo(const AttAccessProxy<StepManager>& step, bool heatTransfer,
                               bool axisymmetric)
    : StepInfo(step, heatTransfer, axisymmetric) {}

AbaqusStepInfo::~AbaqusStepInfo() = default;

void AbaqusStepInfo::ReadOpFlags() {
    const AttAccessProxy<StepManager> step = GetStep();
    opLoad = OptionalBool(step, StepNames::kOpload);
    opBoundary = OptionalBool(step, StepNames::kOpboundary);
}

bool AbaqusStepInfo::HasEnforcedDisplacement() {
    if (EnforcedDisplacementState() == kStateUnknown) {
        // No stands until an LBC proves otherwise, which also gives the heat-transfer answer
        // without a scan.
        SetEnforcedDisplacementState(kStateNo);
        if (!IsHeatTransfer()) {
            std::unique_ptr<AbaqusLbc> predicate;
            if (IsAxisymmetric()) {
                predicate = std::make_unique<AbaqusAxisymmetricLbc>();
            } else {
                predicate = std::make_unique<AbaqusStructuralLbc>();
            }
            LbcManager& lbcs = GetStep().GetLbcManager();
            for (AttAccessProxy<LbcManager> lbc(&lbcs); lbc.GetIndex() < lbcs.NumLbcs(); ++lbc) {
                // One predicate object serves the whole scan, so it must be pointed at each LBC
                // before it is asked.
                predicate->SetLbc(lbc);
                if (!lbc.IsNotApplied() && predicate->IsEnforcedDisplacement()) {
                    SetEnforcedDisplacementState(kStateYes);
                    break;
                }
            }
        }
    }
    return EnforcedDisplacementState() == kStateYes;
}

}  // namespace ModelCheck
}  // namespace PelmorOrvia
