#pragma once

#include <string>

#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

class AbaqusImporter;
class Attributes;
class abrSet;

// The type of a structural contact object without a clearance.
inline constexpr const char* kSurfaceToSurfaceContact = LbcTypes::kManualSurfaceToSurfaceContact;

// The gap definitions a contact object takes from the deck; pair is the contact pair's 1-based
// position, which names its tables ("clearance_table_2"); tables live in context 1.
//
// AddClearance: the first *CLEARANCE whose MASTER is the source region's name and whose SLAVE is
// the target region's. None: the type stays "Manual Surface to Surface Contact". Otherwise
// "Manual AbaqusClearanceContact" with "value" (one number) or the table of (node label, length)
// pairs; with BOLT "Manual AbaqusClearanceBoltContact" with the thread data ("half thread angle"
// in radians, "pitch", "DiameterOption" 0 for the first diameter when it is not 0 — NaN
// counts as not 0 — else 1 with the second) and either one number ("value" alone: VALUE with
// no line after the thread line; the axis points stay unset), exactly seven numbers ("value"
// and the two axis points) or groups of eight (the table of each group's first two numbers, the
// axis points from the first group; a last incomplete group is dropped; without a complete group
// the axis points stay unset). Answers the contact object's type.
//
// AddGapConductance: the first *GAP CONDUCTANCE of the interaction; its pressure rows when it
// is pressure-dependent ("contact surface behavior" 1, "pressureDependencyField"), else its
// clearance rows ("contact surface behavior" 0, "clearanceDependencyField"). No record or no
// rows: nothing.
std::string AddClearance(AbaqusImporter& importer, const std::string& master,
                         const std::string& slave, int pair, Attributes& object);
// A BOLT clearance of one clearance for a node set (the form the deck writer gives a bolt whose
// clearance is one value): the bolt object's second target set holds the slave side's faces, from
// which the writer lists the set again. The faces of the slave surface for such a clearance of the
// pair; an empty target set for any other.
TargetSet BoltClearanceSlaveFaces(AbaqusImporter& importer, const std::string& master,
                                  const std::string& slave);
// Whether the deck's node set is the one such a clearance names with exactly the nodes of its
// slave faces: the deck writer's own set of the bolt, which it defines again in every deck.
bool IsBoltClearanceNodeSet(AbaqusImporter& importer, const abrSet& set);
void AddGapConductance(AbaqusImporter& importer, const std::string& interaction, int pair,
                       Attributes& object);

}  // namespace PelmorOrvia
