#include "check/solution/AbaqusAxisymmetricLbc.h"

namespace PelmorOrvia {
namespace ModelCheck {

bool AbaqusAxisymmetricLbc::IsEnforcedDisplacement() const {
    return GetLbc().GetNeutralName() == "AxiComponentEnforcedDisplacementConstraintXY";
}

}  // namespace ModelCheck
}  // namespace PelmorOrvia
