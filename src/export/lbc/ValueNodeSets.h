#pragma once

#include <map>
#include <string>
#include <vector>

#include "export/lbc/ValueOrder.h"
#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class LbcLocation;
class wabDeck;

// Node ids gathered by a constraint value, in ascending value (NaN last, all NaN together);
// each list keeps the order the nodes were met in.
using NodesByValue = std::map<double, std::vector<int>, ValueOrder>;

// A node set written inside a step, not counted in the keyword summary:
//     *NSET, NSET=<name>
//              1,         2,         3,         4,         5,         6,         7,         8,
//              9
// each id "%10d", "," between ids, a line break after every eighth id that is not the last
// (that line keeps its ",") and after the last. No ids: the keyword line alone.
void writeValueNodeSet(wabDeck& deck, const std::string& name, const std::vector<int>& ids);

// The location's value of the property, or its scale factor (fromScaleFactor: the property is
// a time function and its table is the amplitude); kUnsetValue for a property the location does
// not hold and for a blank value. A blank scale factor raises the location's own exception.
double locationValue(const LbcLocation& location, const std::string& property,
                     bool fromScaleFactor);

// The node's factor in the LBC's node-id table ("DistributionField": node_id -> factor); 1.0 when
// the LBC has no such table or the table no row of the node. The host scales a node's value by
// it, but not a scale factor of a property whose table is an amplitude: a writer that writes the
// scale factor multiplies it in (a node-id table of temperatures with an amplitude writes each
// node's temperature, never the bare scale factor).
double nodeTableFactor(AttAccessProxy<LbcManager> lbc, int nodeId);

// Whether some location of the LBC gives the property no value (locationValue unset). A blank
// field reads as 0 in the solver, a value the model never held: the writer leaves the LBC out.
bool someLocationLacksValue(AttAccessProxy<LbcManager> lbc, const std::string& property,
                            bool fromScaleFactor);

// The name of the property's table at the constraint's first location: the amplitude name of a
// time function. Empty without locations.
std::string firstLocationTableName(AttAccessProxy<LbcManager> constraint,
                                   const std::string& property);

}  // namespace PelmorOrvia
