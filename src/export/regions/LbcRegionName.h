#pragma once

#include <string>

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class FeModel;

// The name of the region that the region attribute (such as "Source Region") of the load,
// constraint or simulation object refers to, into name, as the host gives it; 0. The getter's
// errors ("No region property" ...) and the region manager's "RegionManager::Find: Specified uid
// not found." pass out.
int getLbcRegionName(FeModel* model, const AttAccessProxy<LbcManager>& lbc,
                     const std::string& attributeName, std::string& name);

}  // namespace PelmorOrvia
