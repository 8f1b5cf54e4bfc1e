#include "export/lbc/ConstraintFamilies.h"

namespace PelmorOrvia {

// Film conditions are not written yet: the constraint keeps its comment lines only and is not
// counted.
LoadCount writeFilmConstraint(const ConstraintStep&, const ConstraintBlock&) {
    return kLoadNotCounted;
}

}  // namespace PelmorOrvia
