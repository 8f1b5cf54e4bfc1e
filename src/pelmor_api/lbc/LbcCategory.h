#pragma once

namespace PelmorOrvia {

// What an LBC is. The host keeps the LBCs of a solution or step in three groups, asked for by
// the group kind category + 1.
enum LbcCategory : int {
    eLOAD = 0,
    eCONSTRAINT = 1,
    eSIMULATION_OBJECT = 2,
};

}  // namespace PelmorOrvia
