#pragma once

#include <string>

namespace PelmorOrvia {

class abrHistory;

// What the host holds of an *AMPLITUDE: a table of (time, value) points over the time of a step.
// Nothing else: an amplitude of another DEFINITION (SMOOTH STEP, PERIODIC, EQUALLY SPACED ...),
// of VALUE=ABSOLUTE, with its numbers in an INPUT file the import does not read, without numbers
// or with a time lacking its value, or over the total time (TIME=TOTAL TIME) in a deck of more
// than one step (in a deck of one step the total time is the step's time) is not held, and a
// load, boundary or friction change naming it is left out whole and named: sent without its
// amplitude, or over another time, it would be other physics. why says what is not held; empty
// when held.
struct AmplitudeHold {
    bool held = false;
    std::string why;
};
AmplitudeHold HoldOfAmplitude(const abrHistory& history, const std::string& name);

}  // namespace PelmorOrvia
