#pragma once

#include "check/solution/AbaqusLbc.h"

namespace PelmorOrvia {
namespace ModelCheck {

// An enforced displacement of a structural solution: the neutral names
// "ComponentEnforcedDisplacementConstraint", "MagDirEnforcedDisplacementConstraint",
// "NormalEnforcedDisplacementConstraint", "ComponentEnforcedDisplacementSpatialConstraintField",
// "MagDirEnforcedDisplacementSpatialConstraint" and "NormalEnforcedDisplacementSpatialConstraint".
class AbaqusStructuralLbc : public AbaqusLbc {
  public:
    bool IsEnforcedDisplacement() const override;
};

}  // namespace ModelCheck
}  // namespace PelmorOrvia
