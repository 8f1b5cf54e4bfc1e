#pragma once

#include <string>

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The coordinate-system keywords of a node set; 0. With a transform label above 0:
//
//   *TRANSFORM, NSET=<set name>, TYPE=R      X axis, Y axis        (rectangular)
//   *TRANSFORM, NSET=<set name>, TYPE=C|S    O, O + Z              (cylindrical, spherical)
//
// then, with a system label above 0:
//
//   *SYSTEM
//    O, O + X
//    O + Y
//
// Data lines begin with one blank and separate the reals with ", " (so a non-negative value
// stands after two blanks). A transform system whose axes give no directions (a cylindrical or
// spherical one whose Z axis has no length, a rectangular one whose X and Y axes have none or are
// parallel) writes no "*TRANSFORM" and is named as a skipped item. Counts "TRANSFORM" and
// "SYSTEM" once each. A label the model does
// not know throws the coordinate-system manager's "Invalid Csys label".
int writeSystemAndTransform(FeModel* model, int systemLabel, int transformLabel,
                            const std::string& setName, wabDeck& deck);

}  // namespace PelmorOrvia
