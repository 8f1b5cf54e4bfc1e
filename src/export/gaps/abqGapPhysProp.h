#pragma once

#include "export/contact/abqFriction.h"
#include "export/contact/abqSurfaceBehavior.h"
#include "export/properties/abqElemPhysProp.h"

namespace PelmorOrvia {

// The *GAP property of one element set of gap elements, with the gap's surface behaviour and
// friction:
//
//   *GAP, ELSET=<set through fixEntityName, as the element block names it>
//    0.05,                           a blank, the clearance, ","
//   *SURFACE BEHAVIOR, ...                   abqSurfaceBehavior
//   *FRICTION, ...                           abqFriction (nothing for its defaults)
//
// Counted as ("PPT", "GAP"). The type label is "GAP" (also on a copy). A value: copies carry
// every field.
class abqGapPhysProp : public abqElemPhysProp {
  public:
    abqGapPhysProp();
    abqGapPhysProp(const abqGapPhysProp& other);
    abqGapPhysProp& operator=(const abqGapPhysProp& other) = default;
    abqGapPhysProp* clone() const override;
    int wabFormat(wabDeck& deck) const override;

    double clearance = 0.0;
    abqSurfaceBehavior surfaceBehavior;
    abqFriction friction;
};

}  // namespace PelmorOrvia
