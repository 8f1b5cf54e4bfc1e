/*
 * Searches the regions in order and hands out a pointer into the vector itself, so callers can
 * change the stored region.
 */
#include "pelmor_api/RegionManager.h"

#include "pelmor_api/Exception.h"

namespace PelmorOrvia {

Region* RegionManager::Find(const Uid& uid) {
    for (Region& region : regions) {
        if (region.GetUid() == uid) {
            return &region;
        }
    }
    throw Exception("RegionManager::Find: Specified uid not found.");
}

}  // namespace PelmorOrvia
