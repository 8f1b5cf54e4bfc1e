/*
 * Accepts an axisymmetric solution's enforced displacement by one whole-name comparison on the LBC
 * last given to SetLbc.
 */
#include "check/solution/AbaqusAxisymmetricLbc.h"

#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {
namespace ModelCheck {

bool AbaqusAxisymmetricLbc::IsEnforcedDisplacement() const {
    return GetLbc().GetNeutralName() == LbcTypes::kAxiComponentEnforcedDisplacementConstraintXY;
}

}  // namespace ModelCheck
}  // namespace PelmorOrvia
