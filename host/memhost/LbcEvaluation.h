#pragma once

#include <array>
#include <memory>
#include <string>

#include "memhost/EntityRecord.h"

namespace Memhost {

class HostDb;
struct LbcDistribution;

// The host's own evaluation of an LBC that was given properties and target sets but no
// distribution (as the module's import sends them): one location per target node, element,
// element face or edge (one location with element id 0 for a target on the whole part), in
// target-set order, all in location list 2, with the target set's number
// (1, 2 ...) as the location's first aux int.
//
// Distributed properties, from the LBC's main table in table order (null values are left out):
//   double          its value at every location
//   scalar field    its constant, or its table with the value's scale factor as the location value;
//                   a constant times the node's value of the LBC's node-id table
//                   ("DistributionField" over "node_id") at a node that table names
//   vector field    the field itself (its table when it has one) and its three components under the
//                   component names of the LBC type and the "CSYSOption" (Fx Fy Fz, Fr Ft Fz ...),
//                   each the component's constant or, with a table, its scale factor
// Direction: the "Direction" vector or "Local Axis" direction when the LBC has one, else the unit
// vector of its vector field's components. An LBC without target items has a distribution without
// locations.
std::shared_ptr<LbcDistribution> EvaluateDistribution(const HostDb& db, const EntityRecord& lbc);

// The component names of an LBC type's vector fields in a coordinate system (0 Cartesian,
// 1 cylindrical, 2 spherical): Fx Fy Fz, Fr Ft Fz ...; null for a type without them.
const std::array<const char*, 3>* VectorComponentNames(const std::string& lbcType, int csys);

}  // namespace Memhost
