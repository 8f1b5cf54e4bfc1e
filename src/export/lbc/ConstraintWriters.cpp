/*
 * Builds the table through which the constraint pass reaches its family writers and two lookup
 * functions.
 */
#include "export/lbc/ConstraintWriters.h"

#include "export/lbc/ConstraintFamilies.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/LbcRegionName.h"

namespace PelmorOrvia {

const ConstraintWriters& ConstraintWriters::Standard() {
    // Filled by position: the ten family entries share one type, so two swapped lines would still
    // compile and misroute constraints.
    static const ConstraintWriters writers{
        writeFixedConstraint,
        writeDofGroupConstraint,
        writeDofGroupConstraintOpNew,
        writeEnforcedRanges,
        writeEnforcedDirections,
        writeEnforcedComponents,
        writeFilmConstraint,
        writeTemperatureConstraint,
        writeNodeTemperatureConstraint,
        writeContactInterference,
        abqFaceNumber,
        getLbcRegionName,
    };
    return writers;
}

}  // namespace PelmorOrvia
