#pragma once

#include <string>

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The surface name of the region a region-valued attribute of an LBC or simulation object points
// to ("Source Region", "Target Region", "Surface" ...): the region's name made deck-safe
// (regionSurfaceName), the same text the surface writer puts on the region's *SURFACE line, so
// every reference names the surface it defines. Answers 0.
//
// Failures pass to the caller: a missing or mistyped attribute throws the getter's exception ("No
// region property", "Incompatible attributes type for region Uid"); a Uid no region has throws
// "RegionManager::Find: Specified uid not found.".
int getLbcRegionName(FeModel* model, wabDeck& deck, AttAccessProxy<LbcManager> entry,
                     const std::string& attributeName, std::string& out);

// A region's surface name as the deck writes it: its name unchanged but for makeDeckSafe (',',
// '=', CR, LF and a leading '*' become '_'), so no region name adds a parameter or a line, given
// by the sets' book under the region's own identity (its uid), so regions whose names read alike
// (case, blanks, quotes), or are spelt alike, give surfaces named apart ("Top", "Top_1"). A region
// without a name is "ORVIA_SURFACE" (with its suffix when another has it).
class Region;
std::string regionSurfaceName(wabDeck& deck, const Region& region);

}  // namespace PelmorOrvia
