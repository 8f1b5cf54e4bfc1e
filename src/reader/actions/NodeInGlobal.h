#pragma once

#include "reader/geometry/abr3DVector.h"
#include "reader/model/abrNodePart.h"

namespace PelmorOrvia {

// A point as a node line gives it, in global coordinates: read in the node block's SYSTEM (C
// cylindrical, S spherical, any other letter rectangular), then placed in the current *SYSTEM
// when one is defined.
inline abr3DVector NodeInGlobal(const abrNodePart& nodes, abr3DVector point) {
    const char system = nodes.NodeSystemType();
    if (system == 'C') {
        point = abr3DVector::FromCylindrical(point);
    } else if (system == 'S') {
        point = abr3DVector::FromSpherical(point);
    }
    if (nodes.SystemIsDefined() != 0) {
        point = nodes.SystemToGlobal(point);
    }
    return point;
}

}  // namespace PelmorOrvia
