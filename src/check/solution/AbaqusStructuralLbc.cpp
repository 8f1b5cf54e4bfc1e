#include "check/solution/AbaqusStructuralLbc.h"

#include "check/utils/TypeText.h"
#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {
namespace ModelCheck {

bool AbaqusStructuralLbc::IsEnforcedDisplacement() const {
    using M = TypeText;
    return MatchesAny(GetLbc().GetNeutralName(),
                      {{M::kEquals, "ComponentEnforcedDisplacementConstraint"},
                       {M::kEquals, LbcTypes::kMagDirEnforcedDisplacementConstraint},
                       {M::kEquals, "NormalEnforcedDisplacementConstraint"},
                       {M::kEquals, "ComponentEnforcedDisplacementSpatialConstraintField"},
                       {M::kEquals, "MagDirEnforcedDisplacementSpatialConstraint"},
                       {M::kEquals, "NormalEnforcedDisplacementSpatialConstraint"}});
}

}  // namespace ModelCheck
}  // namespace PelmorOrvia
