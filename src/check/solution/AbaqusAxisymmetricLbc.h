#pragma once

#include "check/solution/AbaqusLbc.h"

namespace PelmorOrvia {
namespace ModelCheck {

// An enforced displacement of an axisymmetric solution: only the neutral name
// "AxiComponentEnforcedDisplacementConstraintXY".
class AbaqusAxisymmetricLbc : public AbaqusLbc {
  public:
    bool IsEnforcedDisplacement() const override;
};

}  // namespace ModelCheck
}  // namespace PelmorOrvia
