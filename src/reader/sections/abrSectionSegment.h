#pragma once

namespace PelmorOrvia {

// One segment of a SECTION=ARBITRARY beam section: from (x1, y1) to (x2, y2), with its
// thickness.
struct abrSectionSegment {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double thickness = 0.0;
};

}  // namespace PelmorOrvia
