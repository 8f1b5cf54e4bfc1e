/*
 * Turns a region-valued attribute into the surface name the deck uses: the attribute's uid finds
 * the region, and the sets' book names it under that uid.
 */
#include "export/lbc/LbcRegionName.h"

#include "export/names/EntityNames.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/RegionManager.h"

namespace PelmorOrvia {

int getLbcRegionName(FeModel* model, wabDeck& deck, AttAccessProxy<LbcManager> entry,
                     const std::string& attributeName, std::string& out) {
    const Uid uid = entry.GetRegionUid(attributeName);
    out = regionSurfaceName(deck, *model->GetRegionManager().Find(uid));
    return 0;
}

std::string regionSurfaceName(wabDeck& deck, const Region& region) {
    std::string name = region.GetName();
    makeDeckSafe(name);
    const Uid& uid = region.GetUid();
    // Both uid parts go into the key, as in "region:12:3", so regions spelt alike still make
    // separate claims.
    return deckNameBook(deck, DeckNameSpace::kSets)
        .claim("region:" + std::to_string(uid.localId) + ":" + std::to_string(uid.hostId),
               readsAsName(name) ? name : "ORVIA_SURFACE", false);
}

}  // namespace PelmorOrvia
