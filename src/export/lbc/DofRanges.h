#pragma once

#include <string>

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class wabDeck;

// The data lines of a constraint that holds one value per translation for its whole set,
// written under the keyword line the caller has written.
//
// The first location of the host's node list stands for the set: its "DOF1", "DOF2" and
// "DOF3" (a DOF the location leaves unset, or does not have, is free). Neighbouring set DOFs
// with the same value share one line (compared as doubles: -0.0 meets 0.0, a NaN meets
// nothing), a free DOF ends the range before it:
//
//     DOF1 DOF2 DOF3        lines
//     0    0    0           " <set>,          1,          3,  0."
//     1    -    1           1 to 1 and 3 to 3, both with 1
//     -    2    2           2 to 3
//     5    5    -           1 to 2
//     -    -    -           none
//
// Rotations are never written; a constraint without locations writes nothing.
void writeDofRanges(std::string setName, AttAccessProxy<LbcManager> constraint, wabDeck& deck);

}  // namespace PelmorOrvia
