#pragma once

#include <vector>

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class FeModel;
class TargetSet;
class wabDeck;

// Clearance contacts: the object's contact pair, written as wabSurfaceContact writes it, then a
// *CLEARANCE block. "value" is the clearance: a table gives one row per slave node (independent
// value the node id, truncated toward zero; dependent value the clearance), else one real (read
// with the default -777777). Reals are in the deck's format, ids in "%10d". A table row whose
// node value is not a number in the int range is logged and skipped. Missing attributes throw the
// getters' exceptions. Nothing is counted in the keyword summary. Both answer 0.
//
//     *CLEARANCE, SLAVE=<slave>, MASTER=<master>, TABULAR
//     <node>,<clearance>                         per table row
// or
//     *CLEARANCE, SLAVE=<slave>, MASTER=<master>, VALUE=<value>
int wabClearanceContact(FeModel* model, const AttAccessProxy<LbcManager>& entry, wabDeck& deck);

// Bolt clearance contacts add the thread: "half thread angle" (radians, written in degrees),
// "pitch", "DiameterValue" (by "DiameterOption": 0 the major diameter, any other the mean one;
// the other diameter derived with 0.649519 x pitch), and the bolt axis "Local Axis Point A" and
// "Local Axis Point B". The values are not validated.
//
// Tabular clearance:
//     *CLEARANCE, MASTER =<master>, SLAVE = <slave>, BOLT, TABULAR
//      <half angle>, <pitch>, <major>, <mean>
//     <node>,<clearance>,<Ax>, <Ay>, <Az>, <Bx>, <By>, <Bz>      per table row
// Constant clearance: the slave nodes' set first (boltSlaveNodes, eight ids to a line, "," after
// every id but the last), then only the diameter the host gave, in its own field:
//     *NSET, NSET=<slave>_NS
//     *CLEARANCE, MASTER =<master>, SLAVE = <slave>, BOLT, TABULAR
//      <half angle>, <pitch>, <major>,            (option 0)
//      <half angle>, <pitch>, , <mean>            (any other option)
//      <slave>_NS, <value>, <Ax>, <Ay>, <Az>, <Bx>, <By>, <Bz>
int wabBoltClearanceContact(FeModel* model, const AttAccessProxy<LbcManager>& entry, wabDeck& deck);

// The nodes of the element faces of the set, in order of first appearance: faces ascending by
// element and face, each face's nodes in the element's face order, elements outside the subset
// export passed over. A face its element does not have is logged and skipped.
std::vector<int> boltSlaveNodes(FeModel* model, const TargetSet& faces, wabDeck& deck);

}  // namespace PelmorOrvia
