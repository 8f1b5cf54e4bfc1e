#include "export/lbc/ConstraintFamilies.h"

namespace PelmorOrvia {

// Temperature constraints are not written yet: the constraint keeps its comment lines only and
// is not counted.
LoadCount writeTemperatureConstraint(const ConstraintStep&, const ConstraintBlock&) {
    return kLoadNotCounted;
}

LoadCount writeNodeTemperatureConstraint(const ConstraintStep&, const ConstraintBlock&) {
    return kLoadNotCounted;
}

}  // namespace PelmorOrvia
