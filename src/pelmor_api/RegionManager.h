#pragma once

#include <vector>

#include "pelmor_api/Region.h"
#include "pelmor_api/Uid.h"

namespace PelmorOrvia {

// The regions of the model. The regions are held by value, so a Region* answer stays valid only
// until the next region is appended.
class RegionManager {
  public:
    RegionManager() = default;

    int NumRegions() const { return static_cast<int>(regions.size()); }
    // The first region with that Uid; none: Exception "RegionManager::Find: Specified uid not
    // found.".
    Region* Find(const Uid& uid);

  private:
    std::vector<Region> regions;
};

}  // namespace PelmorOrvia
