#include "export/lbc/ConstraintWriters.h"

#include "export/lbc/ConstraintFamilies.h"

namespace PelmorOrvia {

const ConstraintWriters& ConstraintWriters::Standard() {
    static const ConstraintWriters writers{
        writeFixedConstraint,     writeDofGroupConstraint,    writeDofGroupConstraintOpNew,
        writeEnforcedRanges,      writeEnforcedDirections,    writeEnforcedComponents,
        writeFilmConstraint,      writeTemperatureConstraint, writeNodeTemperatureConstraint,
        writeContactInterference, faceNumberAsGiven,          constraintRegionName,
    };
    return writers;
}

}  // namespace PelmorOrvia
