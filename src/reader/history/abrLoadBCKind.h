#pragma once

namespace PelmorOrvia {

// The kind code of a load or boundary-condition block (abrLoadBC).
enum abrLoadBCKind : int {
    LOAD_BOUNDARY = 4001,     // *BOUNDARY
    LOAD_CLOAD = 4002,        // *CLOAD
    LOAD_DLOAD = 4003,        // *DLOAD and *DSLOAD
    LOAD_TEMPERATURE = 4004,  // *TEMPERATURE
    LOAD_CFLUX = 4005,        // *CFLUX
    LOAD_DFLUX = 4006,        // *DFLUX
    LOAD_SFILM = 4007,        // *SFILM
    LOAD_CFILM = 4008,        // *CFILM
    LOAD_PRETENSION = 4009,   // *PRE-TENSION SECTION
    LOAD_RADIATE = 4010,      // *RADIATE
};

}  // namespace PelmorOrvia
