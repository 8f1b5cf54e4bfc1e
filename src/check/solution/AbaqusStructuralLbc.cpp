/*
 * Leaves the decision to the LBC type table's kCheckStructuralEnforced entry, so the accepted
 * names are governed there, not here.
 */
#include "check/solution/AbaqusStructuralLbc.h"

#include "pelmor_api/lbc/LbcTypeTable.h"

namespace PelmorOrvia {
namespace ModelCheck {

bool AbaqusStructuralLbc::IsEnforcedDisplacement() const {
    return lbcTypeIs(GetLbc().GetNeutralName(), kCheckStructuralEnforced);
}

}  // namespace ModelCheck
}  // namespace PelmorOrvia
