#pragma once

#include <string>

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The temperature degree of freedom.
constexpr int kTemperatureDof = 11;

// The temperature lines (degree of freedom 11) of a constraint, under the keyword line the
// caller has written.
//
// The nodes of the export (those of the constraint's locations, LbcNodeWalk) are gathered by
// their location's value of the property (or, fromScaleFactors, its scale factor), compared
// exactly, in ascending value; an unset value is a value of its own and writes as a blank. One
// value for every node: one line on the constraint set of the model data,
//     " BC_Hot_Step1,         11,         11,  100."
// Otherwise each value e = 1, 2 ... in ascending order: five nodes or more share one line on
// the set nset_with_temp_<e>_in_BC_<number>, fewer get a line each (neither has a leading
// blank),
//     "nset_with_temp_1_in_BC_1,         11,         11,  20."
//     "         7,         11,         11,  30."
// and the sets follow, each counted once as "NSET" in the keyword summary. No node in the
// export: no line.
void writeTemperatureGroups(FeModel* model, std::string setName,
                            AttAccessProxy<LbcManager> constraint, std::string propertyName,
                            bool fromScaleFactors, int number, wabDeck& deck);

}  // namespace PelmorOrvia
