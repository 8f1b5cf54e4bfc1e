#pragma once

#include <vector>

#include "pelmor_api/base/Uid.h"

namespace PelmorOrvia {

class FeModel;

// Whether the shell thickness of each mesh collector (by Uid, in order) is constant, judged by
// its first element: the collector has an element of one of the thirteen shell types, the
// "Shell Property" it references is of type "Shell Property", and either the midsurface thickness
// is ignored (the element's "ignore midsurface thickness" when it has one, else the property's) or
// the element has no nodal thicknesses of kind 0 with values. Then the flag is 1, the thickness
// the property's "element thickness" (0 when unset) and the Uid the property's; otherwise 0, 0
// and the empty Uid. The three lists are cleared first and get one entry per collector; any
// failure while reading nodal thicknesses counts as not constant. Always 0.
int QueryIsMeshThicknessConstant(FeModel& model, const std::vector<Uid>& collectors,
                                 std::vector<int>& flags, std::vector<Uid>& properties,
                                 std::vector<double>& thicknesses);

}  // namespace PelmorOrvia
