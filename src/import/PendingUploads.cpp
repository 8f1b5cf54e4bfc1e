// The upload operations whose conversions are not built yet: each uploads nothing and answers
// 0, so the driver goes on with the next step. An operation that gets its own source loses its
// paragraph here.

#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"

namespace PelmorOrvia {

// Fixed temperatures as node-id tables.
int AbaqusImporter::UploadFixedTemperatureTables() {
    return 0;
}

// Fixed temperatures node by node.
int AbaqusImporter::UploadFixedTemperatures() {
    return 0;
}

// Concentrated heat fluxes.
int AbaqusImporter::UploadConcentratedFluxes() {
    return 0;
}

// Distributed heat fluxes.
int AbaqusImporter::UploadDistributedFluxes() {
    return 0;
}

// Surface film conditions.
int AbaqusImporter::UploadSurfaceFilms() {
    return 0;
}

// Concentrated film conditions.
int AbaqusImporter::UploadConcentratedFilms() {
    return 0;
}

// Radiation.
int AbaqusImporter::UploadRadiation() {
    return 0;
}

// Temperature loads.
int AbaqusImporter::UploadTemperatures() {
    return 0;
}

// Temperature loads as node-id tables.
int AbaqusImporter::UploadTemperatureTables() {
    return 0;
}

// Solution, steps, output requests, and the placement of loads and objects into the steps.
int UploadSteps(AbaqusImporter&, bool) {
    return 0;
}

}  // namespace PelmorOrvia
