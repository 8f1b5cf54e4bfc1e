/*
 * Resolves a region attribute to its region's name through two lookups, attribute to Uid and Uid
 * to region; name changes only once both succeed.
 */
#include "export/regions/LbcRegionName.h"

#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"

namespace PelmorOrvia {

int getLbcRegionName(FeModel* model, const AttAccessProxy<LbcManager>& lbc,
                     const std::string& attributeName, std::string& name) {
    const Uid uid = lbc.GetRegionUid(attributeName);
    name = model->GetRegionManager().Find(uid)->GetName();
    return 0;
}

}  // namespace PelmorOrvia
