#pragma once

#include <string>
#include <vector>

#include "export/gaps/abqGapPhysProp.h"

namespace PelmorOrvia {

class FeModel;
class GlobalElementIterator;
class wabDeck;

// The gap elements of the model (collectors whose element type is exactly "GAPUNI") and their
// *GAP properties.
//
// The ids of every gap collector, collector after collector (ascending with sortIds), are cut
// into runs of consecutive ids of one collector. Each run is one element block "*ELEMENT,
// TYPE=GAPUNI, ELSET=ORVIA_<collector name>" (the node count of the run's first element) and one
// property read from the run's last element (readGapPhysProp). All blocks come first, then all
// properties in the same order. With sortIds, interleaved collectors give several blocks and
// several *GAP blocks of one set name. An element of fewer nodes than its block's first is
// written with 0 in the missing places. A subset model passes over ids it does not hold. 0.
int wabGaps(FeModel* model, wabDeck& deck, bool sortIds);

// The gap property of an element set from the element's values (its associated data, else its
// collector's attributes), appended to properties unless the clearance mode is 3:
//
//   "clearance"                    1 "initial opening", 2 "initial overclosed" (as it stands),
//                                  3 no *GAP, absent or other: clearance 0
//   "initial opening",
//   "initial overclosed"           absent 0, blank -777777
//   "contact surface behavior"     0 or other HARD, 1 LINEAR, 2 HARD with NO SEPARATION
//   "linear pressure overclosure"  the LINEAR slope; absent -77777
//   "rough contact"                0 ROUGH friction; absent or other: ELASTIC SLIP=0
//   "static friction coefficient"  the coefficient; absent or blank -777777 (a blank value line)
//
// 0.
int readGapPhysProp(const std::string& elsetName, const GlobalElementIterator& element,
                    std::vector<abqGapPhysProp>& properties);

}  // namespace PelmorOrvia
