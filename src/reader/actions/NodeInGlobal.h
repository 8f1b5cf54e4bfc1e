#pragma once

#include "reader/geometry/abr3DVector.h"
#include "reader/model/abrNodePart.h"

namespace PelmorOrvia {

// A point as a node line gives it, in global coordinates: read in the node block's SYSTEM (C
// cylindrical, S spherical, any other letter rectangular), then placed in the current *SYSTEM
// when one is defined.
inline abr3DVector NodeInGlobal(const abrNodePart& nodes, const abr3DVector& given) {
    abr3DVector point = given;
    const char system = nodes.NodeSystemType();
    if (system == 'C') {
        point = abr3DVector::FromCylindrical(given);
    } else if (system == 'S') {
        point = abr3DVector::FromSpherical(given);
    }
    return nodes.SystemIsDefined() != 0 ? nodes.SystemToGlobal(point) : point;
}

}  // namespace PelmorOrvia
