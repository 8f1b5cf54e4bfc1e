#include "export/lbc/LbcRegionName.h"

#include "export/names/EntityNames.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/RegionManager.h"

namespace PelmorOrvia {

int getLbcRegionName(FeModel* model, wabDeck& deck, AttAccessProxy<LbcManager> entry,
                     const std::string& attributeName, std::string& out) {
    const Uid uid = entry.GetRegionUid(attributeName);
    out = regionSurfaceName(deck, model->GetRegionManager().Find(uid)->GetName());
    return 0;
}

std::string regionSurfaceName(wabDeck& deck, const std::string& regionName) {
    std::string name = regionName;
    makeDeckSafe(name);
    return madeDeckName(deck, name);
}

}  // namespace PelmorOrvia
