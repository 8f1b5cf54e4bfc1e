#pragma once

#include <cstdint>

namespace PelmorOrvia {

// The entity counts of the input-file summary (summary/InputFileSummary.h), one per row of its
// table, in the table's order (its Passed over row counts the import's fates, ImportFates.h). The
// keyword actions and data-line readers add to them while a deck is parsed; the summary prints them
// and the reset after it sets them back to zero.
struct SummaryCounters {
    std::int32_t csys = 0;                  // *SYSTEM and *TRANSFORM blocks
    std::int32_t nodes = 0;                 // nodes read or generated
    std::int32_t elements = 0;              // elements read or generated
    std::int32_t materials = 0;             // *MATERIAL blocks and *GASKET BEHAVIOR lines
    std::int32_t pptCards = 0;              // section blocks (*GASKET SECTION twice)
    std::int32_t orientationCards = 0;      // *ORIENTATION blocks
    std::int32_t loads = 0;                 // load blocks
    std::int32_t cloads = 0;                // of them *CLOAD
    std::int32_t dloads = 0;                // of them *DLOAD and *DSLOAD
    std::int32_t boltPretensions = 0;       // of them bolt pre-tension loads
    std::int32_t constraints = 0;           // stored *BOUNDARY, *SFILM and *FILM blocks
    std::int32_t nsets = 0;                 // node sets
    std::int32_t elsets = 0;                // *ELSET blocks
    std::int32_t steps = 0;                 // *END STEP closing an open step
    std::int32_t contacts = 0;              // contact pairs
    std::int32_t surfaces = 0;              // surfaces
    std::int32_t rigidBodies = 0;           // rigid bodies
    std::int32_t clearances = 0;            // clearances
    std::int32_t gapConductances = 0;       // gap conductances
    std::int32_t ties = 0;                  // ties
    std::int32_t contactInterferences = 0;  // contact interferences
    std::int32_t initialConditions = 0;     // initial conditions
    std::int32_t unsupported = 0;           // keywords the reader does not support
};

}  // namespace PelmorOrvia
