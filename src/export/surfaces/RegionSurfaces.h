#pragma once

#include <vector>

#include "pelmor_api/base/Uid.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The model-data surfaces: one *SURFACE block per region (wabDeck::writeRegionSurface tells what
// a block holds).
//
// With allRegions every region of the region manager is written, in manager order. Otherwise
// only the regions the model's objects use, each once, in order of first use (usedRegionUids).
// Answers 0; a Uid no region has throws "RegionManager::Find: Specified uid not found.".
int wabSurfaces(FeModel* model, wabDeck& deck, bool allRegions);

// The regions that contact, clearance, interference, bolt, tie and coupling objects use, each
// once (addUniqueUid), in this order:
//
//   every step of the active solution, every LBC in order, by host type name (exact):
//     "Manual Surface to Surface Contact"              source, then target region, each
//     "Manual Surface to Surface Thermal Contact"      with the fallback below
//     "Manual AbaqusClearanceContact"
//     "Manual AbaqusClearanceBoltContact"
//     "Manual Abaqus Contact Interference"             "Source Region", "Target Region"
//     "Abaqus3DBoltPreLoadForce"                       "Source Region"
//   then the solution's own LBCs:
//     "Manual Abaqus Surface Tie", "Abaqus Surface Tie"  source, target, with the fallback
//     "AbaqusCoupling"                                  "Surface"
//
// Every other type name uses nothing (the automatic contacts included). The fallback reads
// "Source Region" / "Target Region" when the entry has it (its cache or its host table), else
// "SourceRegion" / "TargetRegion". An attribute the entry lacks throws the getter's exception.
// No active solution (or one that is not defined) uses nothing.
std::vector<Uid> usedRegionUids(FeModel* model);

// Appends uid unless an equal Uid is already listed. Answers 0.
int addUniqueUid(const Uid& uid, std::vector<Uid>& uids);

}  // namespace PelmorOrvia
