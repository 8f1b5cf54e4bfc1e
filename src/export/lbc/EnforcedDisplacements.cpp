#include "export/lbc/ConstraintFamilies.h"

namespace PelmorOrvia {

// Enforced displacements are not written yet: the constraint keeps its comment lines only and
// is not counted.
LoadCount writeEnforcedRanges(const ConstraintStep&, const ConstraintBlock&) {
    return kLoadNotCounted;
}

LoadCount writeEnforcedDirections(const ConstraintStep&, const ConstraintBlock&) {
    return kLoadNotCounted;
}

LoadCount writeEnforcedComponents(const ConstraintStep&, const ConstraintBlock&) {
    return kLoadNotCounted;
}

}  // namespace PelmorOrvia
