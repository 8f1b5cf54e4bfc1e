/*
 * Builds the table of load writers once, on first use, and hands every caller the same constant
 * object.
 */
#include "export/lbc/LoadWriters.h"

#include "export/lbc/LoadFamilies.h"

namespace PelmorOrvia {

const LoadWriters& LoadWriters::Standard() {
    // Entries follow the field order of LoadWriters; two families swapped would still compile.
    static const LoadWriters writers{
        writeForceLoad,
        writePressureLoad,
        writeBodyLoad,
        writeTemperatureLoad,
        writeHeatLoad,
        writeBoltPreLoad,
        PelmorOrvia::startBoltStep,
        PelmorOrvia::writeInactiveAdjustmentRemovals,
        PelmorOrvia::writeInactiveBoltRemovals,
    };
    return writers;
}

}  // namespace PelmorOrvia
